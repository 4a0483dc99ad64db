#pragma once
// Draws frames off-screen on demand; the headless engine draws nothing unless one of these is called.
// A camera's frame is the camera, the canvases placed on it (screen-space canvases with that camera as
// their world camera) and, for a base camera, its stack of overlay cameras with theirs. The screen's
// frame is every active base camera in increasing depth, each with its stack, then the overlay
// canvases in sorting order. Failures (no drawing context, a target larger than the driver allows)
// come back as the error's text.
#include <memory>

#include "platform/base/result.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"

namespace engine {

using Picture = Result<std::shared_ptr<Texture2D>>;

// The camera's frame in a target of width × height pixels, read back as RGBA.
Picture RenderCamera(const Camera& camera, int width, int height);
// The screen's frame at width × height pixels (the screen's size for a capture).
Picture RenderScreen(int width, int height);

}  // namespace engine
