#pragma once
// Flat pictures drawn over whatever is in the bound target: each quad has four corners in pixels
// from the bottom-left of the target, the part of its texture it shows, and a colour that tints it and
// carries its opacity. Drawn in order, blended by alpha, without depth. Made and used with a current
// GpuContext.
#include <array>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/texture.h"

namespace engine {

struct ScreenQuad {
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> corners;
    // The texture area in [0, 1]: (x, y) at the lower-left corner, (x + width, y + height) upper-right.
    Rect uv{0, 0, 1, 1};
    Color color = Color::white();
    std::shared_ptr<const Texture2D> texture;  // none: plain colour
};

class QuadDrawer {
public:
    QuadDrawer();

    void Draw(const std::vector<ScreenQuad>& quads, int width, int height, GpuTextures& textures);

private:
    GlProgram program_;
    GlVertexArray vertices_;
    std::vector<float> scratch_;
};

}  // namespace engine
