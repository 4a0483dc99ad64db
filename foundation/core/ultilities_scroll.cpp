#include <algorithm>
#include <string>

#include "foundation/core/ultilities.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace QuavGame::Ultilities {

engine::Vector2 Ultilities::CalculateFocusedScrollPosition(const engine::ScrollRect& view, engine::Vector2 focusPoint) {
    engine::Vector2 position = view.normalizedPosition();
    const engine::RectTransform* content = view.content.get();
    if (!content) return position;
    const engine::Vector3 scale = content->localScale();
    const engine::Vector2 contentSize{content->rect().width * scale.x, content->rect().height * scale.y};
    const auto* viewportRect = dynamic_cast<const engine::RectTransform*>(content->parent());
    const engine::Vector2 viewportSize = viewportRect ? viewportRect->rect().size() : engine::Vector2{};
    const bool scrolls[2] = {view.horizontal, view.vertical};
    const float scales[2] = {scale.x, scale.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis] || !(viewportSize[axis] < contentSize[axis])) continue;
        const float value =
            (focusPoint[axis] * scales[axis] - viewportSize[axis] * 0.5f) / (contentSize[axis] - viewportSize[axis]);
        position[axis] = std::clamp(value, 0.0f, 1.0f);
    }
    return position;
}

engine::Vector2 Ultilities::CalculateFocusedScrollPosition(const engine::ScrollRect& view,
                                                           const engine::RectTransform& item) {
    const engine::RectTransform* content = view.content.get();
    if (!content) return view.normalizedPosition();
    const engine::Vector2 centre = item.rect().center();
    const engine::Vector3 world = item.TransformPoint(engine::Vector3{centre.x, centre.y, 0});
    const engine::Vector3 local = content->InverseTransformPoint(world);
    const engine::Rect area = content->rect();
    const engine::Vector2 fromCorner{local.x + area.width * content->pivot().x, local.y + area.height * content->pivot().y};
    return CalculateFocusedScrollPosition(view, fromCorner);
}

void Ultilities::FocusAtPoint(engine::ScrollRect& view, engine::Vector2 focusPoint) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void Ultilities::FocusOnItem(engine::ScrollRect& view, const engine::RectTransform& item) {
    const engine::Vector2 position = CalculateFocusedScrollPosition(view, item);
    view.SetNormalizedPosition(position);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    engine::Log::Info("(" + engine::text::Format(position.x, "F2") + ", " + engine::text::Format(position.y, "F2") + ")");
#pragma GCC diagnostic pop
}

engine::Routine Ultilities::LerpToScrollPositionSequence(engine::Ref<engine::ScrollRect> view, engine::Vector2 target,
                                                         float speed) {
    if (!view) co_return;
    if (!(speed > 0)) {
        view->SetNormalizedPosition(target);
        co_return;
    }
    const engine::Vector2 start = view->normalizedPosition();
    float t = 0;
    view->SetNormalizedPosition(start);
    co_await engine::NextFrame{};
    for (;;) {
        if (!view) co_return;
        t += speed * engine::Time::unscaledDeltaTime();
        if (t >= 1) {
            view->SetNormalizedPosition(target);
            co_return;
        }
        const float eased = 1 - (1 - t) * (1 - t);
        view->SetNormalizedPosition(start + (target - start) * eased);
        co_await engine::NextFrame{};
    }
}

engine::Routine Ultilities::FocusAtPointSequence(engine::Ref<engine::ScrollRect> view, engine::Vector2 focusPoint,
                                                 float speed) {
    if (!view) co_return;
    co_await LerpToScrollPositionSequence(view, CalculateFocusedScrollPosition(*view, focusPoint), speed);
}

engine::Routine Ultilities::FocusOnItemSequence(engine::Ref<engine::ScrollRect> view,
                                                engine::Ref<engine::RectTransform> item, float speed) {
    if (!view || !item) co_return;
    co_await LerpToScrollPositionSequence(view, CalculateFocusedScrollPosition(*view, *item), speed);
}

}  // namespace QuavGame::Ultilities
