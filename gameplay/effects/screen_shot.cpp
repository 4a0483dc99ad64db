#include "gameplay/effects/screen_shot.h"

#include <string>

#include "platform/capture/screen_capture.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {

// Writes a screen capture under the name into the persistent data folder; a failure is logged.
void SaveScreenCapture(const std::string& fileName) {
    auto path = engine::SafeChildPath(engine::Application::persistentDataPath(), fileName);
    if (!path) {
        engine::Log::Error("ScreenShot: " + path.error());
        return;
    }
    if (auto written = engine::ScreenCapture::CaptureScreenshot(*path); !written) engine::Log::Error(written.error);
}

}  // namespace

void ScreenShot::CaptureScreenShot() { SaveScreenCapture("SomeLevel.png"); }

void ScreenShot::CaptureScreenShotVehicles() {
    if (transform().childCount() > 0) StartCoroutine(PhotographChildren());
}

engine::Routine ScreenShot::PhotographChildren() {
    for (int i = 0; i < transform().childCount(); ++i) {
        if (i > 0) transform().GetChild(i - 1)->gameObject().SetActive(false);
        engine::GameObject& child = transform().GetChild(i)->gameObject();
        child.SetActive(true);
        const std::string name = child.name();
        co_await engine::Seconds(0.65f);
        SaveScreenCapture(name + ".png");
        co_await engine::Seconds(0.1f);
    }
}
