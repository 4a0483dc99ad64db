/*
 * Supplies the pieces from which canvases are assembled: a scaled root canvas, elements placed
 * under it by anchors, and buttons made by adding components to such elements. A command button
 * carries only a command name, while a labelled button leaves its click event to the caller.
 * AddCommands fills a manager's table with the actions for those names.
 */
#include "content/prefabs/ui_elements.h"

#include "foundation/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/buttons/button_events.h"

namespace content {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
constexpr Vector2 kReferenceResolution{1920, 1080};
}  // namespace

GameObject* ScaledCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    GameObject* object = GameObject::Create(name, parent);
    engine::RectTransformOf(*object);
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->SetReferenceResolution(kReferenceResolution);
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

// Both anchors are the same point, so the size is absolute and the position is an offset from that
// point: kBottom with {0, 60} means 60 units above the middle of the parent's bottom edge.
GameObject& Element(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransformOf(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *object;
}

// The anchors span the parent's corners and the size delta is zero, so the element follows the
// parent's size with no margin.
GameObject& Stretched(const std::string& name, Transform& parent) {
    GameObject* object = GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransformOf(*object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return *object;
}

GameObject& CommandButton(const std::string& name, Q::ButtonName command, Transform& parent, Vector2 anchor,
                          Vector2 position, Vector2 size) {
    GameObject& object = Element(name, parent, anchor, position, size);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    object.AddComponent<Q::ButtonEvents>()->buttonName = command;
    return object;
}

// The text child must keep the name "Label": the splash builder finds it by that name and uses the
// result without a null test.
engine::Button& LabelledButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                               Vector2 size, const std::string& label) {
    GameObject& object = Element(name, parent, anchor, position, size);
    object.AddComponent<engine::Image>();
    Stretched("Label", object.transform()).AddComponent<engine::Text>()->SetText(label);
    return *object.AddComponent<engine::Button>();
}

std::shared_ptr<engine::Sprite> PlainSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4, name));
    sprite->SetName(name);
    return sprite;
}

// Entries are appended without looking for an existing one, so adding the same command twice
// leaves two.
void AddCommands(Q::ButtonManager& manager, Q::FROM from, const ButtonCommands& commands) {
    for (const auto& [name, run] : commands) {
        Q::ButtonData& entry = manager.Buttons.emplace_back();
        entry.buttonName = Base::EnumName(name);
        entry.buttonFrom = from;
        // Calling an empty std::function throws, so a null command is kept out of the click list.
        if (run) entry.OnPointerClick += run;
    }
}

}  // namespace content
