#include "foundation/extensions/camera_take_screen_shot.h"

#include "foundation/core/date_time.h"
#include "platform/capture/frame_renderer.h"
#include "platform/capture/screen_capture.h"
#include "platform/core/application.h"
#include "platform/core/desktop_folder.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/png_codec.h"

namespace Base {
namespace {

std::string TimedName() { return "SS-" + DateTime::Now().Format("yyyy.MM.dd.HH.mm.ss") + ".png"; }

}  // namespace

std::shared_ptr<engine::Texture2D> CameraTakeScreenShot::Screenshot() {
    engine::Camera* camera = cameraMain.get();
    if (!camera) {
        engine::Log::Error("CameraTakeScreenShot: no camera to render");
        return nullptr;
    }
    auto picture = engine::RenderCamera(*camera, camera->pixelWidth() * UpScale, camera->pixelHeight() * UpScale);
    if (!picture) {
        engine::Log::Error("CameraTakeScreenShot: " + picture.error());
        return nullptr;
    }
    return *picture;
}

std::string CameraTakeScreenShot::SaveTo(const std::string& folder, std::string fileName) {
    if (fileName.empty()) fileName = TimedName();
    auto path = engine::SafeChildPath(folder, fileName);
    if (!path) {
        engine::Log::Error("CameraTakeScreenShot: " + path.error());
        return "";
    }
    const auto picture = Screenshot();
    if (!picture) return "";
    if (auto written = engine::WritePNG(*path, *picture); !written) {
        engine::Log::Error("CameraTakeScreenShot: " + written.error);
        return "";
    }
    return path->string();
}

std::string CameraTakeScreenShot::SaveScreenshot(std::string fileName) {
    return SaveTo(engine::DesktopFolder().string(), std::move(fileName));
}

std::string CameraTakeScreenShot::SaveScreenshotToPersistentData(std::string fileName) {
    return SaveTo(engine::Application::persistentDataPath(), std::move(fileName));
}

std::string CameraTakeScreenShot::CaptureScreenshot() {
    const std::string path = (engine::DesktopFolder() / TimedName()).string();
    if (auto written = engine::ScreenCapture::CaptureScreenshot(path); !written)
        engine::Log::Error("CameraTakeScreenShot: " + written.error);
    return path;
}

void CameraTakeScreenShot::SaveAllScreenshot() { StartCoroutine(SaveAll()); }

engine::Routine CameraTakeScreenShot::SaveAll() {
    for (size_t i = 0; i < shotObjects.size(); ++i) {
        for (size_t k = 0; k < shotObjects.size(); ++k)
            if (engine::GameObject* object = shotObjects[k].get()) object->SetActive(k == i);
        co_await engine::EndOfFrame{};
        if (engine::GameObject* object = shotObjects[i].get()) SaveScreenshot(object->name() + ".png");
        co_await engine::EndOfFrame{};
    }
}

}  // namespace Base
