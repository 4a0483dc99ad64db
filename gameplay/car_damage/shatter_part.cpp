/*
 * Switches a piece between its whole and broken look; shattered makes further hits do nothing
 * until Unshatter clears it, so particles and sound start once per break.
 */
#include "gameplay/car_damage/shatter_part.h"

#include "platform/core/game_object.h"

namespace QuavGame::Ultilities {

void ShatterPart::Awake() {
    rend = GetComponent<engine::Renderer>();
    // Remembered before Shatter can replace it, since Unshatter puts this material back.
    if (engine::Renderer* renderer = rend.get()) initialMat = renderer->sharedMaterial();
}

void ShatterPart::Shatter() {
    if (shattered) return;
    shattered = true;
    if (engine::ParticleSystem* particles = shatterParticles.get()) particles->Play();
    if (engine::Renderer* renderer = rend.get()) {
        if (brokenMaterial) renderer->SetSharedMaterial(brokenMaterial);
        else renderer->SetEnabled(false);
    }
    if (engine::AudioSource* sound = shatterSnd.get()) sound->Play();
}

void ShatterPart::Unshatter() {
    shattered = false;
    engine::Renderer* renderer = rend.get();
    if (!renderer) return;
    // Has to take the same branch as Shatter did, so brokenMaterial must not be set or cleared in
    // between.
    if (brokenMaterial) renderer->SetSharedMaterial(initialMat);
    else renderer->SetEnabled(true);
}

}  // namespace QuavGame::Ultilities
