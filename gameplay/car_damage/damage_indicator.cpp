#include "gameplay/car_damage/damage_indicator.h"

#include <algorithm>

#include "gameplay/car_damage/damage_keys.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/tween/tweens.h"

namespace QuavGame::Ultilities {

namespace {

constexpr engine::Color kLooseColor{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kBrokenColor{1, 0, 0, 1};
constexpr float kPulseScale = 1.15f;
constexpr float kPulseUp = 0.08f, kPulseDown = 0.8f;
constexpr float kShakeSeconds = 0.5f, kShakeStrength = 10, kShakeRandomness = 90;
constexpr int kShakeVibrato = 30;

void ShowChild(engine::Image& image, int index, bool show) {
    if (index < image.transform().childCount()) image.transform().GetChild(index)->gameObject().SetActive(show);
}

void Pulse(engine::Image& image) {
    engine::Tweens::CreateSequence()
        .Append(engine::Tweens::Scale(image.transform(), kPulseScale, kPulseUp))
        .Append(engine::Tweens::Scale(image.transform(), 1.0f, kPulseDown));
}

}  // namespace

int DamageIndicator::Health() {
    return std::clamp(DamageKeys::ReadInt(DamageKeys::Health(), kFullHealth), 0, kFullHealth);
}

void DamageIndicator::SetHealth(int value) {
    DamageKeys::WriteInt(DamageKeys::Health(), std::clamp(value, 0, kFullHealth));
    if (ICanvasGame* hud = GameHud())
        if (DamageIndicator* widget = hud->damageWidget()) widget->RefreshNumber();
}

engine::Color DamageIndicator::HealthColor(float value) const {
    return engine::Color::Lerp(redColor, greenColor, std::clamp(value / kFullHealth, 0.0f, 1.0f));
}

void DamageIndicator::RefreshNumber() {
    engine::Text* text = damageText.get();
    if (!text) return;
    const int health = Health();
    text->SetText(engine::text::Int(health));
    text->SetColor(HealthColor(static_cast<float>(health)));
}

void DamageIndicator::OnEnable() {
    RefreshNumber();
    GameManager* flow = GameManager::Instance();
    auto panel = [this](void (DamageIndicator::*handler)(bool)) {
        return [this, handler](bool isBreak) { (this->*handler)(isBreak); };
    };
    auto wheel = [this](void (DamageIndicator::*handler)(float)) {
        return [this, handler](float health) { (this->*handler)(health); };
    };
    subscriptions_.clear();
    subscriptions_.push_back(flow->onFrontBumperDamage.Scoped(panel(&DamageIndicator::onFrontBumperDamage)));
    subscriptions_.push_back(flow->onRearBumperDamage.Scoped(panel(&DamageIndicator::onRearBumperDamage)));
    subscriptions_.push_back(flow->onLeftDoorDamage.Scoped(panel(&DamageIndicator::onLeftDoorDamage)));
    subscriptions_.push_back(flow->onRightDoorDamage.Scoped(panel(&DamageIndicator::onRightDoorDamage)));
    subscriptions_.push_back(flow->onLeftFenderDamage.Scoped(panel(&DamageIndicator::onLeftFenderDamage)));
    subscriptions_.push_back(flow->onRightFenderDamage.Scoped(panel(&DamageIndicator::onRightFenderDamage)));
    subscriptions_.push_back(flow->onFrontLeftWheelDamage.Scoped(wheel(&DamageIndicator::onFrontLeftWheelDamage)));
    subscriptions_.push_back(flow->onFrontRightWHeelDamage.Scoped(wheel(&DamageIndicator::onFrontRightWHeelDamage)));
    subscriptions_.push_back(flow->onRearLeftWheelDamage.Scoped(wheel(&DamageIndicator::onRearLeftWheelDamage)));
    subscriptions_.push_back(flow->onRearRightWheelDamage.Scoped(wheel(&DamageIndicator::onRearRightWheelDamage)));
    ApplyStoredState();
}

void DamageIndicator::OnDisable() { subscriptions_.clear(); }

void DamageIndicator::ApplyStoredState() {
    const auto wheelHealth = [](WHEELTYPE type) {
        return static_cast<float>(DamageKeys::ReadInt(DamageKeys::WheelHealth(type), kFullHealth));
    };
    onFrontLeftWheelDamage(wheelHealth(WHEELTYPE::FrontLeft));
    onFrontRightWHeelDamage(wheelHealth(WHEELTYPE::FrontRight));
    onRearLeftWheelDamage(wheelHealth(WHEELTYPE::RearLeft));
    onRearRightWheelDamage(wheelHealth(WHEELTYPE::RearRight));
    const std::pair<DAMAGEPART, engine::Image*> panels[] = {
        {DAMAGEPART::FrontBumper, front_Bumper.get()}, {DAMAGEPART::RearBumper, rear_Bumper.get()},
        {DAMAGEPART::LeftDoor, door_Left.get()},       {DAMAGEPART::RightDoor, door_Right.get()},
        {DAMAGEPART::LeftFender, left_Fender.get()},   {DAMAGEPART::RightFender, right_Fender.get()}};
    for (const auto& [part, image] : panels) {
        if (!image) continue;
        const bool lose = DamageKeys::ReadFlag(DamageKeys::Lose(part));
        const bool broken = DamageKeys::ReadFlag(DamageKeys::Break(part));
        if (lose && !broken) PanelDamage(image, false);
        else if (broken) PanelDamage(image, true);
    }
}

void DamageIndicator::PanelDamage(engine::Image* panel, bool isBreak) {
    if (!panel) return;
    Pulse(*panel);
    if (isBreak) {
        panel->SetColor(kBrokenColor);
        ShowChild(*panel, 1, false);
        ShowChild(*panel, 0, true);
    } else {
        panel->SetColor(kLooseColor);
        ShowChild(*panel, 1, true);
    }
}

void DamageIndicator::WheelDamaged(engine::Image* wheel, float health) {
    if (!wheel) return;
    if (health < kWheelMarkBelow) ShowChild(*wheel, 0, true);
    wheel->SetColor(HealthColor(health));
}

void DamageIndicator::AddWheelDestroy() {
    const bool first = numberOfWheelDestroy == 0;
    ++numberOfWheelDestroy;
    ICanvasGame* hud = GameHud();
    if (first) {
        // The free-roam controller's invitation stop comes with the free-roam challenge code.
        if (hud) {
            hud->ShowWarnineOneTire(true);
            hud->ZoomFixButton(true);
        }
        return;
    }
    if (hud) hud->ShowWarnineOneTire(false);
    if (IVehicleStuntDetect* car = GameManager::Instance()->vehicleStuntDetect.get()) car->ShowFireDamage(true);
}

void DamageIndicator::CollisionShake() {
    if (isShaking) return;
    isShaking = true;
    engine::Tweens::ShakePosition(transform(), kShakeSeconds, {kShakeStrength, kShakeStrength, kShakeStrength},
                                  kShakeVibrato, kShakeRandomness, false, true)
        .OnComplete(*this, [this] { isShaking = false; });
}

void DamageIndicator::ResetVisual() {
    numberOfWheelDestroy = 0;
    SetHealth(kFullHealth);
    for (engine::Image* wheel : {front_Left_Wheel.get(), front_Right_Wheel.get(), rear_Left_Wheel.get(), rear_Right_Wheel.get()})
        if (wheel) wheel->SetColor(greenColor);
    for (engine::Image* panel : {door_Left.get(), door_Right.get(), left_Fender.get(), right_Fender.get(),
                                 front_Bumper.get(), rear_Bumper.get()})
        if (panel) panel->SetColor(engine::Color::white());
    for (const auto& icon : icons)
        if (engine::GameObject* object = icon.get()) object->SetActive(false);
}

}  // namespace QuavGame::Ultilities
