#include "platform/capture/canvas_quads.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

struct Placed {
    std::array<Vector2, 4> corners;  // lower-left, upper-left, upper-right, lower-right
    float width = 0;                 // in target pixels
    float height = 0;
};

Placed Place(const RectTransform& rect, const CanvasProjection& project) {
    Placed placed;
    const auto world = rect.GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) placed.corners[i] = project(world[i]);
    placed.width = (placed.corners[3] - placed.corners[0]).Magnitude();
    placed.height = (placed.corners[1] - placed.corners[0]).Magnitude();
    return placed;
}

Color Faded(Color color, float opacity) {
    color.a *= opacity;
    return color;
}

void AddImage(const Image& image, const Placed& placed, float opacity, std::vector<ScreenQuad>& out) {
    ScreenQuad quad{placed.corners, {0, 0, 1, 1}, Faded(image.color(), opacity), nullptr};
    if (const auto& sprite = image.sprite(); sprite && sprite->texture()) {
        const auto& texture = sprite->texture();
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        const Rect area = sprite->rect();
        quad.uv = {area.x / w, area.y / h, area.width / w, area.height / h};
        quad.texture = texture;
    }
    if (image.type == ImageType::Filled) {
        // Filled from the left edge by the fill amount.
        const float fill = image.fillAmount();
        quad.corners[3] = quad.corners[0] + (quad.corners[3] - quad.corners[0]) * fill;
        quad.corners[2] = quad.corners[1] + (quad.corners[2] - quad.corners[1]) * fill;
        quad.uv.width *= fill;
    }
    out.push_back(std::move(quad));
}

void AddText(const Text& text, const RectTransform& rect, const Placed& placed, float opacity,
             std::vector<ScreenQuad>& out) {
    const std::string shown = text.displayedText();
    if (shown.empty() || placed.width < 1 || placed.height < 1) return;
    const float rectHeight = rect.rect().height;
    const float pixelsPerUnit = rectHeight > 0 ? placed.height / rectHeight : 1;
    auto raster = RasterizeText(shown, text.fontSize() * pixelsPerUnit, static_cast<int>(std::lround(placed.width)),
                                static_cast<int>(std::lround(placed.height)));
    if (!raster) {
        Log::Error(raster.error());
        return;
    }
    out.push_back({placed.corners, {0, 0, 1, 1}, Faded(text.color(), opacity), *raster});
}

void AddGraphics(const GameObject& object, const RectTransform& rect, float opacity, const CanvasProjection& project,
                 std::vector<ScreenQuad>& out) {
    const Placed placed = Place(rect, project);
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(*image, placed, opacity, out);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            out.push_back({placed.corners, raw->uvRect, Faded(raw->color(), opacity), raw->texture()});
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(*text, rect, placed, opacity, out);
        }
    }
}

void Walk(const GameObject& object, float fromAbove, const CanvasProjection& project, std::vector<ScreenQuad>& out) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const float opacity = GroupAlphaThrough(object, fromAbove);
    if (opacity <= 0) return;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform()))
        AddGraphics(object, *rect, opacity, project, out);
    for (const Transform* child : object.transform().children()) Walk(child->gameObject(), opacity, project, out);
}

}  // namespace

std::vector<ScreenQuad> CanvasQuads(const Canvas& root, const CanvasProjection& project) {
    std::vector<ScreenQuad> quads;
    const GameObject& object = root.gameObject();
    Walk(object, GroupAlphaAbove(object), project, quads);
    return quads;
}

}  // namespace engine
