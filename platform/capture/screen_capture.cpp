#include "platform/capture/screen_capture.h"

#include "platform/render/png_codec.h"
#include "platform/render/screen.h"

namespace engine {

Picture ScreenCapture::CaptureScreenshotAsTexture() { return RenderScreen(Screen::width(), Screen::height()); }

FileStatus ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    auto picture = CaptureScreenshotAsTexture();
    if (!picture) return {"Screen capture failed: " + picture.error()};
    return WritePNG(path, **picture);
}

}  // namespace engine
