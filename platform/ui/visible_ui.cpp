#include "platform/ui/visible_ui.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {

namespace {

// The element's kind and what it shows or holds.
std::string Describe(const GameObject& object) {
    std::string line = object.name() + ": ";
    const auto* selectable = object.GetComponent<Selectable>();
    if (const auto* toggle = object.GetComponent<Toggle>()) {
        line += std::string("Toggle ") + (toggle->isOn() ? "on" : "off");
    } else if (const auto* slider = object.GetComponent<Slider>()) {
        line += "Slider " + text::Format(slider->value(), "0.00");
    } else if (object.GetComponent<Button>()) {
        line += "Button";
    } else if (object.GetComponent<ScrollRect>()) {
        line += "ScrollView";
    } else if (const auto* label = object.GetComponent<Text>(); label && label->enabled()) {
        line += "Text \"" + label->text() + "\"";
    } else if (const auto* image = object.GetComponent<Image>(); image && image->enabled()) {
        line += "Image";
    } else if (const auto* raw = object.GetComponent<RawImage>(); raw && raw->enabled()) {
        line += "RawImage";
    } else if (object.GetComponent<Canvas>()) {
        line += "Canvas";
    } else {
        line += "Rect";
    }
    if (selectable && selectable->enabled())
        line += selectable->IsInteractable() ? ", interactable" : ", not interactable";
    return line;
}

void Walk(const GameObject& object, int depth, float fromAbove, std::vector<std::string>& lines) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const float opacity = GroupAlphaThrough(object, fromAbove);
    if (opacity <= 0) return;
    lines.push_back(std::string(static_cast<size_t>(2 * depth), ' ') + Describe(object));
    for (const Transform* child : object.transform().children()) Walk(child->gameObject(), depth + 1, opacity, lines);
}

}  // namespace

std::vector<std::string> DescribeVisibleUI() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->isRootCanvas() && !canvas->gameObject().IsDestroying()) roots.push_back(canvas);
    // Drawn back to front: by sorting order, ties in scene order.
    std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) { return canvas->sortingOrder(); });

    std::vector<std::string> lines;
    for (const Canvas* canvas : roots) {
        const GameObject& object = canvas->gameObject();
        const float opacity = GroupAlphaThrough(object, GroupAlphaAbove(object));
        if (opacity <= 0) continue;
        lines.push_back("canvas " + object.name() + " (order " + std::to_string(canvas->sortingOrder()) + ")");
        for (const Transform* child : object.transform().children()) Walk(child->gameObject(), 1, opacity, lines);
    }
    return lines;
}

}  // namespace engine
