#pragma once
// A test world with helpers that build UI the way content builders do.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/math/math_test_support.h"
#include "tests/support/test_world.h"

namespace engine::test {

class UiWorld : public testing_support::TestWorld {
protected:
    // An overlay canvas over the 1920 x 1080 screen that takes pointer events.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        RectTransformOf(*go);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    RectTransform* MakeRect(const std::string& name, Transform& parent, Vector2 position = {}, Vector2 size = {100, 100}) {
        auto* go = GameObject::Create(name, &parent);
        RectTransform& rect = RectTransformOf(*go);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return &rect;
    }
    Image* MakeImage(const std::string& name, Transform& parent, Vector2 position = {}, Vector2 size = {100, 100}) {
        return MakeRect(name, parent, position, size)->gameObject().AddComponent<Image>();
    }
    // An image with a button whose clicks are counted in `clicks`.
    Button* MakeButton(const std::string& name, Transform& parent, int& clicks, Vector2 position = {},
                       Vector2 size = {200, 100}) {
        Image* image = MakeImage(name, parent, position, size);
        auto* button = image->gameObject().AddComponent<Button>();
        button->onClick.Subscribe(*button, [&clicks] { ++clicks; });
        return button;
    }
    EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // A press and release at the point, delivered in the next frame.
    void TapAt(Vector2 point, int pointerId = 0) {
        Input::InjectPointer(pointerId, PointerPhase::Began, point);
        Input::InjectPointer(pointerId, PointerPhase::Ended, point);
        Frames(1);
    }
};

}  // namespace engine::test
