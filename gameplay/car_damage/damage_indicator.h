#pragma once
// The car-damage widget of the game HUD: a car outline of ten images (four wheels, two doors, two
// fenders, two bumpers), the health number and a shake on hard hits. It is also the one owner of the
// current car's health, kept in the stored settings.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace QuavGame::Ultilities {

class DamageIndicator : public engine::Behaviour {
public:
    static constexpr int kFullHealth = 100;
    static constexpr int kWheelMarkBelow = 30;

    // Child 0 of each wheel image is its lost-wheel mark.
    engine::Ref<engine::Image> front_Left_Wheel, front_Right_Wheel, rear_Left_Wheel, rear_Right_Wheel;
    // Child 0 of each panel image is its broken mark, child 1 its loose mark.
    engine::Ref<engine::Image> door_Left, door_Right, left_Fender, right_Fender, front_Bumper, rear_Bumper;
    bool isShaking = false;
    engine::Color greenColor{0, 1, 0, 1};
    engine::Color redColor{1, 0, 0, 1};
    // Damage marks hidden on reset.
    std::vector<engine::Ref<engine::GameObject>> icons;
    engine::Ref<engine::Text> damageText;
    int numberOfWheelDestroy = 0;

    // The current car's stored health, read within 0..100 (a stored value below 0 reads as 0).
    static int Health();
    // Stores the value clamped to 0..100 and refreshes the number of the live widget.
    static void SetHealth(int value);

    // Counts a lost wheel: the first asks for a repair, the later ones light the car's fire.
    void AddWheelDestroy();
    void CollisionShake();
    // Back to undamaged after a repair.
    void ResetVisual();

    // From red at 0 to green at 100.
    engine::Color HealthColor(float value) const;

    void onFrontBumperDamage(bool isBreak) { PanelDamage(front_Bumper.get(), isBreak); }
    void onRearBumperDamage(bool isBreak) { PanelDamage(rear_Bumper.get(), isBreak); }
    void onLeftDoorDamage(bool isBreak) { PanelDamage(door_Left.get(), isBreak); }
    void onRightDoorDamage(bool isBreak) { PanelDamage(door_Right.get(), isBreak); }
    void onLeftFenderDamage(bool isBreak) { PanelDamage(left_Fender.get(), isBreak); }
    void onRightFenderDamage(bool isBreak) { PanelDamage(right_Fender.get(), isBreak); }
    void onFrontLeftWheelDamage(float health) { WheelDamaged(front_Left_Wheel.get(), health); }
    void onFrontRightWHeelDamage(float health) { WheelDamaged(front_Right_Wheel.get(), health); }
    void onRearLeftWheelDamage(float health) { WheelDamaged(rear_Left_Wheel.get(), health); }
    void onRearRightWheelDamage(float health) { WheelDamaged(rear_Right_Wheel.get(), health); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshNumber();
    void PanelDamage(engine::Image* panel, bool isBreak);
    void WheelDamaged(engine::Image* wheel, float health);
    void ApplyStoredState();

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace QuavGame::Ultilities
