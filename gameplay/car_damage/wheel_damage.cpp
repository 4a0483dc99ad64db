#include "gameplay/car_damage/wheel_damage.h"

#include <utility>

#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/car_damage/damage_keys.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_damage.h"
#include "platform/vehicle/vehicle_manager.h"

namespace QuavGame::Ultilities {

namespace {

constexpr std::pair<WHEELTYPE, engine::vehicle::WheelPosition> kCorners[] = {
    {WHEELTYPE::FrontLeft, engine::vehicle::WheelPosition::FrontLeft},
    {WHEELTYPE::FrontRight, engine::vehicle::WheelPosition::FrontRight},
    {WHEELTYPE::RearLeft, engine::vehicle::WheelPosition::RearLeft},
    {WHEELTYPE::RearRight, engine::vehicle::WheelPosition::RearRight}};

}  // namespace

engine::vehicle::WheelPosition WheelDamage::PositionOf(WHEELTYPE type) {
    for (const auto& [kind, corner] : kCorners)
        if (kind == type) return corner;
    return engine::vehicle::WheelPosition::FrontLeft;
}

WHEELTYPE WheelDamage::TypeOf(engine::vehicle::WheelPosition position) {
    for (const auto& [kind, corner] : kCorners)
        if (corner == position) return kind;
    return WHEELTYPE::FrontLeft;
}

int WheelDamage::Healh() const { return DamageKeys::ReadInt(DamageKeys::WheelHealth(wheelType), DamageIndicator::kFullHealth); }

void WheelDamage::SetHealh(int value) const { DamageKeys::WriteInt(DamageKeys::WheelHealth(wheelType), value); }

void WheelDamage::Awake() {
    wheelCollider = GetComponent<engine::vehicle::VehicleWheel>();
    if (Healh() < kLostBelow) hasDetach = true;
}

void WheelDamage::ApplyDamage(float force) {
    if (Healh() <= 0 || hasDetach) return;
    const int health = Healh() - static_cast<int>(forceMultiply * force);
    SetHealh(health < 0 ? 0 : health);
    if (Healh() < kLostBelow) {
        SetHealh(0);
        hasDetach = true;
        // Stored now, so a crash of the app before the next save still remembers the lost wheel.
        DamageKeys::WriteFlag(DamageKeys::WheelLost(gameObject().name()), true);
        DamageIndicator::SetHealth(DamageIndicator::Health() - kLostWheelHealth);
        if (ICanvasGame* hud = GameHud())
            if (DamageIndicator* widget = hud->damageWidget()) widget->AddWheelDestroy();
        if (engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle())
            if (auto* damage = car->GetComponent<engine::vehicle::CarDamage>())
                for (const auto& wheel : damage->wheels)
                    if (wheel && wheel->wheelPosition == PositionOf(wheelType)) {
                        damage->DetachWheel(wheel.get(), false);
                        break;
                    }
    }
    RaiseEvent();
}

void WheelDamage::ResetDamage() {
    SetHealh(DamageIndicator::kFullHealth);
    hasDetach = false;
}

void WheelDamage::RaiseEvent() const {
    GameManager* flow = GameManager::Instance();
    const float health = static_cast<float>(Healh());
    switch (wheelType) {
        case WHEELTYPE::FrontLeft: flow->TriggerFrontLeftWheelDamage(health); break;
        case WHEELTYPE::FrontRight: flow->TriggerFrontRightWheelDamage(health); break;
        case WHEELTYPE::RearLeft: flow->TriggerRearLeftWheelrDamage(health); break;
        case WHEELTYPE::RearRight: flow->TriggerRearRightWheelDamage(health); break;
    }
}

}  // namespace QuavGame::Ultilities
