/*
 * Turns the first counted collision of a hunting target into points, effects and a break-up.
 * OnCollisionEnter() filters by layer and passes on to Hit(), which scores, takes the target off
 * its free-roam list and the minimap, splits it into parts and schedules its destruction. The
 * isHit flag keeps later collisions from scoring again. Apart from that, a target goes at once
 * when the hunt's end event fires or when a trigger contact with the car or a loose part ends.
 */
#include "gameplay/flow/huting_object_mode.h"

#include "foundation/sound/sound_manager.h"
#include "gameplay/effects/effect_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "gameplay/types/physics_layer_names.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/mini_map.h"
#include "platform/world/mini_map_entity.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kSoundNear = 10, kSoundFar = 500;

}  // namespace

void HutingObjectMode::Awake() { bodyRb = GetComponent<engine::Rigidbody>(); }

void HutingObjectMode::OnEnable() {
    destroyHandle_ = GameManager::Instance()->onDestroyHutingObject.Subscribe(*this, [this] {
        engine::Destroy(&gameObject());
    });
}

void HutingObjectMode::OnDisable() {
    // The flow object may already be gone when the scene closes. A handle of 0 means not
    // subscribed.
    if (GameManager* flow = GameManager::Instance(); flow && destroyHandle_) flow->onDestroyHutingObject.Unsubscribe(destroyHandle_);
    destroyHandle_ = 0;
}

bool HutingObjectMode::Counts(const engine::GameObject& other) {
    return LayerNames::IsOn(other, LayerNames::Vehicle) || LayerNames::IsOn(other, LayerNames::DetachPart);
}

void HutingObjectMode::OnCollisionEnter(const engine::Collision& collision) {
    // A target counts once: a loose part touching it again changes nothing. The other body's object
    // carries the layer (a car's colliders may sit on children of its own).
    if (isHit || !collision.collider) return;
    const engine::GameObject& other =
        collision.rigidbody ? collision.rigidbody->gameObject() : collision.collider->gameObject();
    if (!Counts(other)) return;
    Hit(*collision.collider);
}

void HutingObjectMode::Hit(const engine::Collider& other) {
    GameManager* flow = GameManager::Instance();
    ICanvasGame* hud = GameHud();
    const engine::Vector3 at = other.ClosestPointOnBounds(transform().position());
    // Set before the effects and the break-up, so a further collision of the same target is turned
    // away in OnCollisionEnter().
    isHit = true;
    if (isPinatas) {
        SoundManager::Instance()->PlaySound3D(SoundName::HitPinatas, AudioSetting::Default, at, 1, kSoundNear, kSoundFar,
                                              true);
        // Leaving the list now, not at destruction, frees the target's place under the spawn limit
        // while its pieces still lie around.
        LeaveList();
        if (EffectManager* effects = EffectManager::Instance()) effects->SpawnEffect(EFFECTTYPE::ConffetiExplode, at);
        if (hud) {
            hud->UpdateTextPointHuntingMode(kPinataPoints);
            hud->PlayFlashEffect();
        }
    } else {
        // With no points there is nothing to take, so a cactus hit at 0 leaves the score alone.
        if (hud && flow->huntingModePoint > 0) hud->UpdateTextPointHuntingMode(-kPinataPoints);
        LeaveList();
        // The cactus's blast comes with the explosive of the car-damage pieces.
        if (hud) hud->PlayPinkFlashEffect();
    }
    if (auto* entity = GetComponent<engine::MiniMapEntity>())
        if (auto* map = engine::FindObjectOfType<engine::MiniMap>()) map->RemoveEntity(*entity);
    BreakIntoParts();
    engine::Destroy(&gameObject(), kBrokenLife);
}

void HutingObjectMode::BreakIntoParts() {
    engine::Rigidbody* body = bodyRb.get();
    // Without parts or a body the target stays whole until it is destroyed.
    if (parts.empty() || !body) return;
    // The mass is read before the body is destroyed and shared equally: 12 over 4 parts gives 3
    // each. A missing part still counts in the division, so its share is left out.
    const float mass = body->mass() / static_cast<float>(parts.size());
    engine::Destroy(body);
    for (const auto& part : parts) {
        engine::GameObject* piece = part.get();
        if (!piece) continue;
        auto* pieceBody = piece->AddComponent<engine::Rigidbody>();
        pieceBody->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        pieceBody->SetMass(mass);
    }
}

void HutingObjectMode::LeaveList() {
    if (IFreeRoamChallenges* freeRoam = GameManager::Instance()->freeRoamChallenges()) {
        if (isPinatas) {
            freeRoam->RemovePinatas(gameObject());
        } else {
            freeRoam->RemoveCactus(gameObject());
        }
    }
}

void HutingObjectMode::OnTriggerExit(engine::Collider& other) {
    if (!Counts(other.gameObject())) return;
    // No points, sound or break-up on this path.
    LeaveList();
    engine::Destroy(&gameObject());
}

}  // namespace QuavGame::Ultilities
