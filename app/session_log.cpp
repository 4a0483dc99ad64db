#include "app/session_log.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/text.h"

namespace app {

SessionLog::SessionLog() {
    scene_loaded_ = engine::SceneManager::sceneLoaded().Scoped([](engine::Scene scene, engine::LoadSceneMode) {
        Line("scene " + scene.name() + " loaded");
    });
}

void SessionLog::Line(const std::string& text) {
    double t = engine::Engine::Current() ? engine::Engine::Get().clock().game : 0.0;
    std::printf("[%8s] %s\n", engine::text::Format(t, "0.00").c_str(), text.c_str());
    std::fflush(stdout);
}

}  // namespace app
