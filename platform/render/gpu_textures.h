#pragma once
// The textures one capture draws with, uploaded on first use and released with the capture, so a
// texture changed between captures is always drawn as it is now. Needs a current GpuContext.
#include <epoxy/gl.h>

#include <unordered_map>

#include "platform/render/texture.h"

namespace engine {

class GpuTextures {
public:
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    // Binds the texture to unit 0; a null texture binds plain white.
    void Bind(const Texture2D* texture);

private:
    GLuint Upload(const Texture2D& texture);

    GLuint white_ = 0;
    std::unordered_map<const Texture2D*, GLuint> uploaded_;
};

}  // namespace engine
