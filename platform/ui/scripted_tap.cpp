#include "platform/ui/scripted_tap.h"

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

Vector2 ScreenPointOf(const RectTransform& rect) {
    const Canvas* canvas = CanvasOf(rect.gameObject());
    const Vector3 centre = rect.TransformPoint(ToVector3(rect.rect().center()));
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
}

std::optional<Vector2> ScreenPointOf(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    const auto* rect = object ? dynamic_cast<const RectTransform*>(&object->transform()) : nullptr;
    if (!rect) return std::nullopt;
    Canvas::ForceUpdateCanvases();  // the element where it will be drawn this frame
    return ScreenPointOf(*rect);
}

bool ScriptedTap(const std::string& name, int pointerId) {
    const std::optional<Vector2> point = ScreenPointOf(name);
    if (!point) {
        Log::Warning("ScriptedTap: no active UI object named " + name);
        return false;
    }
    Input::InjectPointer(pointerId, PointerPhase::Began, *point);
    Input::InjectPointer(pointerId, PointerPhase::Ended, *point);
    return true;
}

}  // namespace engine
