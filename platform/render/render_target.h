#pragma once
// An off-screen target: a framebuffer object with an 8-bit RGBA colour buffer and a 32-bit depth
// buffer, of any size. Binding it sets the viewport to the whole target; ReadPixels copies the colour
// buffer into a new texture. Made and used with a current GpuContext.
#include <epoxy/gl.h>

#include <memory>

#include "platform/render/texture.h"

namespace engine {

class RenderTarget {
public:
    // Sizes below one pixel are raised to one.
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    void Bind() const;
    // Every pixel, bottom row first, as the textures keep them.
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    void Release();

    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
};

}  // namespace engine
