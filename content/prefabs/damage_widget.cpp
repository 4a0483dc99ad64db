#include "content/prefabs/damage_widget.h"

#include <string>

#include "content/prefabs/ui_elements.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/canvas/canvas_game.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kWheelSize{24, 40}, kDoorSize{14, 50}, kFenderSize{14, 30}, kBumperSize{60, 14};

// One part of the outline with its marks as children (hidden until the part is damaged).
engine::Image* Part(const std::string& name, engine::Transform& outline, Vector2 at, Vector2 size,
                    std::initializer_list<const char*> marks, Q::DamageIndicator& widget) {
    GameObject& part = Element(name, outline, kCentre, at, size);
    for (const char* mark : marks) {
        GameObject& icon = Element(name + mark, part.transform(), kCentre, {}, size);
        icon.AddComponent<engine::Image>();
        icon.SetActive(false);
        widget.icons.emplace_back(&icon);
    }
    return part.AddComponent<engine::Image>();
}

}  // namespace

void BuildDamageWidget(Q::CanvasGame& hud, engine::Transform& parent) {
    GameObject& outline = Element("DamageIndicator", parent, {0, 1}, {200, -330}, {160, 220});
    auto* widget = outline.AddComponent<Q::DamageIndicator>();
    engine::Transform& at = outline.transform();
    const auto wheel = [&](const char* name, Vector2 where) {
        return Part(name, at, where, kWheelSize, {"Lost"}, *widget);
    };
    const auto panel = [&](const char* name, Vector2 where, Vector2 size) {
        return Part(name, at, where, size, {"Broken", "Loose"}, *widget);
    };
    widget->front_Left_Wheel = wheel("FrontLeftWheel", {-45, 55});
    widget->front_Right_Wheel = wheel("FrontRightWheel", {45, 55});
    widget->rear_Left_Wheel = wheel("RearLeftWheel", {-45, -55});
    widget->rear_Right_Wheel = wheel("RearRightWheel", {45, -55});
    widget->door_Left = panel("LeftDoor", {-35, 0}, kDoorSize);
    widget->door_Right = panel("RightDoor", {35, 0}, kDoorSize);
    widget->left_Fender = panel("LeftFender", {-35, 55}, kFenderSize);
    widget->right_Fender = panel("RightFender", {35, 55}, kFenderSize);
    widget->front_Bumper = panel("FrontBumper", {0, 95}, kBumperSize);
    widget->rear_Bumper = panel("RearBumper", {0, -95}, kBumperSize);
    widget->damageText = Element("DamageText", at, kCentre, {0, 0}, {60, 40}).AddComponent<engine::Text>();
    hud.damageIndicator = widget;
}

}  // namespace content
