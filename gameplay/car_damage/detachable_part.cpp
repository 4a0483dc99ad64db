/*
 * Takes a panel off the car, hangs or frees it as its own rigid body, and puts it back. Start
 * replays the stored flags through the same Detach that a hit uses, and a hinge that gives way
 * arrives later in OnJointBreak, which stores the break and lowers the car's health. Detach and
 * Reattach are a pair guarded by detached: one subtracts the panel's mass from the car, the other
 * adds it back. RaiseEvent passes both stages on through GameManager.
 */
#include "gameplay/car_damage/detachable_part.h"

#include "foundation/core/ultilities.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/car_damage/damage_keys.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"

namespace QuavGame::Ultilities {

namespace {

constexpr int kHingeBreakHealth = 5;

void ShowRenderer(engine::GameObject& part, bool show) {
    if (auto* renderer = part.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(show);
}

}  // namespace

void DetachablePart::Start() {
    tr = &transform();
    if (engine::Transform* parent = transform().parent()) {
        initialParent = parent;
        initialLocalPos = transform().localPosition();
        initialLocalRot = transform().localRotation();
    }
    parentBody = Ultilities::GetTopmostParentComponent<engine::Rigidbody>(transform());
    // A second copy of the local position, used to place the hinge. Loosen overwrites it when a
    // hit has shifted the panel, while initialLocalPos keeps the undamaged place for Reattach.
    initialPos = transform().localPosition();
    if (!DamageKeys::IsStored(damagePart)) return;
    const bool lose = DamageKeys::ReadFlag(DamageKeys::Lose(damagePart));
    const bool broken = DamageKeys::ReadFlag(DamageKeys::Break(damagePart));
    // Lost but not broken means the panel was still hanging, so it gets an ordinary hinge again.
    if (lose && !broken) {
        Detach(true, false);
    } else if (lose && broken) {
        // Set before the hinge exists, because OnJointBreak reads it to avoid charging health a
        // second time for an old break. The panel is hidden as well, as it was already gone.
        restoredBreak_ = true;
        Detach(true, true);
        ShowRenderer(gameObject(), false);
    }
}

void DetachablePart::Detach(bool makeJoint, bool instanceBreak) {
    // A second call would add another body and take the mass off the car twice.
    if (detached) return;
    if (DamageKeys::IsStored(damagePart)) DamageKeys::WriteFlag(DamageKeys::Lose(damagePart), true);
    RaiseEvent(false);
    detached = true;
    transform().SetParent(nullptr, true);
    auto* body = gameObject().AddComponent<engine::Rigidbody>();
    rb = body;
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    body->SetMass(mass);
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);

    engine::Rigidbody* car = parentBody.get();
    if (!car) return;
    // The panel now carries its own mass, so car and panel together weigh what they did before;
    // Reattach reverses this.
    car->SetMass(car->mass() - mass);
    // The car's velocity at the panel's position includes its spin, so the panel leaves with the
    // motion it had while attached.
    body->SetVelocity(car->GetPointVelocity(transform().position()));
    body->SetAngularVelocity(car->angularVelocity());
    if (!makeJoint || joints.empty()) return;

    // Picks one of the possible hinges at random. The upper bound has to be exclusive: with three
    // joints the valid indices are 0 to 2.
    const PartJoint& joint = joints[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(joints.size())))];
    initialAnchor = displacedAnchor = joint.hingeAnchor;
    auto* made = gameObject().AddComponent<engine::HingeJoint>();
    hinge = made;
    made->SetConnectedBody(car);
    made->SetAutoConfigureConnectedAnchor(false);
    made->SetAnchor(joint.hingeAnchor);
    made->SetAxis(joint.hingeAxis);
    // The anchor on the car's side, from the panel's local position plus the hinge offset: (0, 0,
    // 2) and (0.5, 0, 0) give (0.5, 0, 2). This lines up when the panel's parent shares the car
    // body's axes and the panel is not rotated in them.
    made->SetConnectedAnchor(initialPos + joint.hingeAnchor);
    made->SetEnableCollision(false);
    if (joint.useLimits) {
        made->SetUseLimits(true);
        made->SetLimits({joint.minLimit, joint.maxLimit, joint.bounciness});
    }
    if (joint.useSpring) {
        made->SetUseSpring(true);
        made->SetSpring({joint.springForce, joint.springDamper, joint.springTargetPosition});
    }
    // A limit of 0 makes a restored hinge give way under the first load, which leads to
    // OnJointBreak.
    made->SetBreakForce(instanceBreak ? 0 : breakForce);
    made->SetBreakTorque(instanceBreak ? 0 : breakForce);
}

void DetachablePart::OnJointBreak(float) {
    // Goes straight to SetHealth, so the lock in VehicleDamage::ApplyDamage does not hold this
    // loss back: 60 becomes 55, and 3 is clamped to 0.
    GameManager* flow = GameManager::Instance();
    if (!restoredBreak_ && !flow->isLoading && !flow->IsInHomeScene())
        DamageIndicator::SetHealth(DamageIndicator::Health() - kHingeBreakHealth);
    restoredBreak_ = false;
    if (DamageKeys::IsStored(damagePart)) DamageKeys::WriteFlag(DamageKeys::Break(damagePart), true);
    RaiseEvent(true);
}

// Puts back the pose saved in Start, which also undoes any shift from hits. The stored Lose and
// Break flags are not touched here.
void DetachablePart::Reattach() {
    if (!detached) return;
    detached = false;
    restoredBreak_ = false;
    transform().SetParent(initialParent.get(), false);
    transform().SetLocalPosition(initialLocalPos);
    transform().SetLocalRotation(initialLocalRot);
    ShowRenderer(gameObject(), true);
    if (engine::Rigidbody* car = parentBody.get()) car->SetMass(car->mass() + mass);
    // Out of the simulation at once: the components themselves go at the end of the frame.
    if (engine::HingeJoint* joint = hinge.get()) {
        joint->SetEnabled(false);
        engine::Destroy(joint);
    }
    if (engine::Rigidbody* body = rb.get()) {
        body->SetEnabled(false);
        engine::Destroy(body);
    }
    // Detach assigns hinge only when it makes a joint, so a handle left here could outlive the
    // hinge it named.
    hinge.reset();
    rb.reset();
}

void DetachablePart::RaiseEvent(bool isBreak) const {
    GameManager* flow = GameManager::Instance();
    switch (damagePart) {
        case DAMAGEPART::FrontBumper: flow->TriggerFrontBumperDamage(isBreak); break;
        case DAMAGEPART::RearBumper: flow->TriggerRearBumperDamage(isBreak); break;
        case DAMAGEPART::LeftDoor: flow->TriggerLeftDoorDamage(isBreak); break;
        case DAMAGEPART::RightDoor: flow->TriggerRightDoorDamage(isBreak); break;
        case DAMAGEPART::LeftFender: flow->TriggerLeftFenderDamage(isBreak); break;
        case DAMAGEPART::RightFender: flow->TriggerRightFenderDamage(isBreak); break;
        // Other parts have no image in the damage HUD, so nothing is raised for them.
        default: break;
    }
}

}  // namespace QuavGame::Ultilities
