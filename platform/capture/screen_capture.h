#pragma once
// The engine's screen capture: the whole screen's frame at the screen's size, as a texture or
// written as a PNG file. A machine that cannot draw gets the reason and the game goes on.
#include <filesystem>
#include <memory>

#include "platform/capture/frame_renderer.h"
#include "platform/core/files.h"

namespace engine {

class ScreenCapture {
public:
    static Picture CaptureScreenshotAsTexture();
    static FileStatus CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
