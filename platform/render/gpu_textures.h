#pragma once
// The textures one capture draws with, uploaded on first use and released with the capture, so a
// texture changed between captures is always drawn as it is now. Each is kept alive until then: a
// texture made for one draw (a line of text) cannot be freed and its address reused by another
// within the same capture. Needs a current GpuContext.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/render/texture.h"

namespace engine {

class GpuTextures {
public:
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    // Binds the texture to unit 0; a null texture binds plain white.
    void Bind(const std::shared_ptr<const Texture2D>& texture);

private:
    GLuint Upload(const std::shared_ptr<const Texture2D>& texture);

    GLuint white_ = 0;
    std::unordered_map<const Texture2D*, std::pair<std::shared_ptr<const Texture2D>, GLuint>> uploaded_;
};

}  // namespace engine
