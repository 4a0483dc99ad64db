#include "platform/ui/graphic_raycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

std::vector<Graphic*> RaycastGraphics(Vector2 screenPoint) {
    struct Hit {
        std::tuple<bool, int, size_t> order;  // overlay, sorting order, draw order
        Graphic* graphic;
    };
    std::vector<Hit> hits;
    const std::vector<Graphic*> graphics = FindObjectsOfType<Graphic>();  // in draw order
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* graphic = graphics[i];
        if (!graphic->raycastTarget) continue;
        const Canvas* canvas = graphic->canvas();
        if (!canvas) continue;
        const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        if (!GroupsBlockRaycasts(graphic->gameObject())) continue;
        const Camera* camera = canvas->eventCamera();
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), screenPoint, camera)) continue;
        hits.push_back({{camera == nullptr, canvas->sortingOrder(), i}, graphic});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order > b.order; });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (const Hit& hit : hits) out.push_back(hit.graphic);
    return out;
}

}  // namespace engine
