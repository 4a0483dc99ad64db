/*
 * Loads, unloads and looks up scenes whose data the engine owns. Callers hold a Scene, which is
 * just an integer handle, and each query on it searches the engine's list again, so a handle to a
 * scene that is gone reads as invalid instead of dangling. A load is prepared as an operation plus
 * a step function; the step is either handed to the engine to track or looped to its end on the
 * spot. Registration has to come before a load, since preparing one reads the registry at once.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

// Handle 0 is the default Scene and matches nothing. The engine is checked before its list is
// read, so a Scene can still be queried when no engine exists. The pointer belongs to the engine:
// look it up again rather than keep it across frames.
SceneData* SceneManager::Find(int handle) {
    if (handle == 0 || !Engine::Current()) return nullptr;
    for (auto& s : Engine::Get().scenes())
        if (s->handle == handle) return s.get();
    return nullptr;
}

namespace {
// Scene::name returns a reference, so the fallback needs storage that outlives the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

// An entry with a negative build index counts as not registered: BuildIndexOf finds it, but a load
// by its name fails.
bool SceneManager::Registered(const std::string& name) {
    auto& registry = Engine::Get().sceneRegistry();
    auto it = registry.find(name);
    return it != registry.end() && it->second.build_index >= 0;
}

// The steps of one load, run once per frame by the asynchronous load and all at once by the
// synchronous one: progress, more progress, then the swap (unload of the others in single mode, the
// build, activation, the loaded notification). `loaded` receives the new scene's handle.
SceneManager::PreparedLoad SceneManager::PrepareLoad(const std::string& name, const std::string& requested,
                                                     LoadSceneMode mode, std::shared_ptr<int> loaded) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Registered(name)) {
        std::string error = "Scene '" + requested +
                            "' couldn't be loaded because it has not been added to the build settings";
        Log::Error(error);
        // The error is logged at once, but the operation fails only when this step first runs.
        // Returning true ends the load there.
        return {op, [error](AsyncOperation& o) {
                    o.Fail(error);
                    return true;
                }};
    }
    // The count is shared because the step is a const callable that may be copied; all copies then
    // advance the same load. Calls one and two report 0.45 and 0.9, and the third does the swap.
    auto stage = std::make_shared<int>(0);
    // The registry entry is copied, so registering the name again while the load is under way
    // doesn't change what it builds.
    return {op, [stage, copy = Engine::Get().sceneRegistry().at(name), mode, loaded](AsyncOperation& o) {
                Engine& e = Engine::Get();
                switch ((*stage)++) {
                    case 0: o.SetProgress(0.45f); return false;
                    case 1: o.SetProgress(0.9f); return false;
                    default: break;
                }
                if (mode == LoadSceneMode::Single) {
                    // Gathered first, so nothing is unloaded while the engine's list is being
                    // walked. The new scene doesn't exist yet and can't be among them.
                    std::vector<SceneData*> others;
                    for (auto& s : e.scenes())
                        if (s->loaded && !s->persistent) others.push_back(s.get());
                    for (SceneData* s : others) e.UnloadSceneNow(*s);
                }
                SceneData* scene = e.NewScene(copy.name, copy.build_index);
                e.BuildScene(*scene, copy.builder);
                // An additive load takes over as active only when no scene is.
                if (mode == LoadSceneMode::Single || !e.activeScene()) e.SetActiveSceneData(scene);
                o.SetProgress(1.0f);
                if (loaded) *loaded = scene->handle;
                e.sceneLoaded().Invoke(Scene(scene->handle), mode);
                return true;
            }};
}

AsyncOperationPtr SceneManager::StartLoad(const std::string& name, const std::string& requested, LoadSceneMode mode) {
    PreparedLoad load = PrepareLoad(name, requested, mode);
    Engine::Get().TrackAsync(load.op, std::move(load.step));
    return load.op;
}

bool Scene::IsValid() const { return SceneManager::Find(handle_) != nullptr; }
const std::string& Scene::name() const {
    SceneData* s = SceneManager::Find(handle_);
    return s ? s->name : EmptyName();
}
int Scene::buildIndex() const {
    SceneData* s = SceneManager::Find(handle_);
    return s ? s->build_index : -1;
}
bool Scene::isLoaded() const {
    SceneData* s = SceneManager::Find(handle_);
    return s && s->loaded;
}
int Scene::rootCount() const {
    SceneData* s = SceneManager::Find(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}
// Returns a copy of the list, so it stays iterable while the scene's roots change; the objects
// themselves are not owned by it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* s = SceneManager::Find(handle_);
    return s ? s->roots : std::vector<GameObject*>{};
}

// Registering a name again replaces its entry. Build indices are not checked for duplicates;
// NameOfBuildIndex returns the first match.
void SceneManager::Register(const std::string& name, int build_index, SceneBuilder builder) {
    Engine::Get().sceneRegistry()[name] = Engine::SceneEntry{name, build_index, std::move(builder)};
}

bool SceneManager::IsInBuild(const std::string& name) {
    return Registered(name);
}

std::string SceneManager::NameOfBuildIndex(int build_index) {
    for (auto& [name, entry] : Engine::Get().sceneRegistry())
        if (entry.build_index == build_index && build_index >= 0) return name;
    return {};
}

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& registry = Engine::Get().sceneRegistry();
    auto it = registry.find(name);
    return it == registry.end() ? -1 : it->second.build_index;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(std::count_if(Engine::Get().sceneRegistry().begin(), Engine::Get().sceneRegistry().end(),
                                          [](const auto& kv) { return kv.second.build_index >= 0; }));
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return StartLoad(name, name, mode);
}

// The index form is used only in the error text: an unregistered index 7 is reported as '#7'.
AsyncOperationPtr SceneManager::LoadSceneAsync(int build_index, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(build_index);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return StartLoad(name, "#" + std::to_string(build_index), mode);
#pragma GCC diagnostic pop
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto loaded = std::make_shared<int>(0);
    PreparedLoad load = PrepareLoad(name, name, mode, loaded);
    // Ends on the third call, or on the first for an unregistered name; the handle then stays 0
    // and the returned Scene is invalid.
    while (!load.step(*load.op)) {
    }
    return Scene(*loaded);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene) {
    auto op = std::make_shared<AsyncOperation>();
    int handle = scene.handle();
    // Captures the handle, not the data, because the scene may be gone when the step runs.
    // Validity is therefore judged then, not at the call.
    Engine::Get().TrackAsync(op, [handle](AsyncOperation& o) {
        SceneData* s = Find(handle);
        if (!s || !s->loaded || s->persistent) {
            o.Fail("Scene to unload is invalid");
            return true;
        }
        Engine::Get().UnloadSceneNow(*s);
        o.SetProgress(1.0f);
        return true;
    });
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::CreateScene(const std::string& name) {
    if (GetSceneByName(name).IsValid()) {
        Log::Error("A scene named '" + name + "' is already loaded");
        return {};
    }
    SceneData* scene = Engine::Get().NewScene(name, -1);
    scene->loaded = true;
    return Scene(scene->handle);
}

Scene SceneManager::GetActiveScene() {
    SceneData* s = Engine::Get().activeScene();
    return Scene(s ? s->handle : 0);
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* s = Find(scene.handle());
    if (!s || !s->loaded || s->persistent) return false;
    Engine::Get().SetActiveSceneData(s);
    return true;
}

// Additive loads can leave several scenes with one name; the first in the engine's order is
// returned.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : Engine::Get().scenes())
        if (s->loaded && !s->persistent && s->name == name) return Scene(s->handle);
    return {};
}

// Counts only loaded, non-persistent scenes, as the increment is reached only after both tests
// pass. With a persistent scene, loaded A, unloaded B and loaded C, index 1 gives C. An index out
// of range gives an invalid Scene.
Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (auto& s : Engine::Get().scenes())
        if (s->loaded && !s->persistent && i++ == index) return Scene(s->handle);
    return {};
}

// Must use the same filter as GetSceneAt, so that indices from 0 to the count minus one all find a
// scene.
int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : Engine::Get().scenes()) n += s->loaded && !s->persistent;
    return n;
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::Get().sceneLoaded(); }
Event<Scene>& SceneManager::sceneUnloaded() { return Engine::Get().sceneUnloaded(); }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return Engine::Get().activeSceneChanged(); }

}  // namespace engine
