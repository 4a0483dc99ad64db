#include "platform/render/screen_quads.h"

namespace engine {
namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec2 targetSize;
out vec2 texCoord;
void main() {
    texCoord = uv;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec2 texCoord;
uniform sampler2D picture;
uniform vec4 tint;
out vec4 fragment;
void main() { fragment = texture(picture, texCoord) * tint; }
)";

}  // namespace

QuadDrawer::QuadDrawer() : program_(kVertexShader, kFragmentShader) { vertices_.Layout({2, 2}); }

void QuadDrawer::Draw(const std::vector<ScreenQuad>& quads, int width, int height, GpuTextures& textures) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("targetSize", static_cast<float>(width), static_cast<float>(height));
    program_.Set("picture", 0);
    for (const ScreenQuad& quad : quads) {
        if (quad.color.a <= 0) continue;
        const Rect& uv = quad.uv;
        const std::array<Vector2, 4> uvs{Vector2{uv.x, uv.y}, Vector2{uv.x, uv.y + uv.height},
                                         Vector2{uv.x + uv.width, uv.y + uv.height}, Vector2{uv.x + uv.width, uv.y}};
        scratch_.clear();
        for (size_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            scratch_.insert(scratch_.end(), {quad.corners[k].x, quad.corners[k].y, uvs[k].x, uvs[k].y});
        vertices_.Fill(scratch_.data(), scratch_.size());
        textures.Bind(quad.texture);
        program_.Set("tint", quad.color);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glDisable(GL_BLEND);
}

}  // namespace engine
