#include "content/content.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace content {

namespace {

// The first scene of the build. It holds the start-up objects; for now a main camera.
void BuildLoading(engine::Scene) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
}

}  // namespace

void RegisterScenes() { engine::SceneManager::Register("Loading", 0, BuildLoading); }

}  // namespace content
