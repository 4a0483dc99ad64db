#pragma once
// Scenes: registered by name and build index, built by content functions, loaded and unloaded over
// frames. One scene is active (new objects go there); the persistent scene holds what survives loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/event.h"

namespace engine {

class GameObject;
struct SceneData;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}
    bool IsValid() const;
    const std::string& name() const;
    int buildIndex() const;
    bool isLoaded() const;
    int handle() const { return handle_; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

struct SceneData {
    int handle = 0;
    std::string name;
    int build_index = -1;
    bool loaded = false;
    bool persistent = false;
    std::vector<GameObject*> roots;
};

using SceneBuilder = std::function<void(Scene)>;

class SceneManager {
public:
    // Registration (content). A scene with a build index is "in the build".
    static void Register(const std::string& name, int build_index, SceneBuilder builder);
    static bool IsInBuild(const std::string& name);
    static std::string NameOfBuildIndex(int build_index);
    // The build index a registered scene is loaded under, loaded or not; -1 when it has none.
    static int BuildIndexOf(const std::string& name);
    static int sceneCountInBuildSettings();

    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int build_index, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (the builder runs now); the unload of other scenes and the notification still happen.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(Scene scene);
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);
    // An empty scene; it raises no loaded notification.
    static Scene CreateScene(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneAt(int index);
    static int sceneCount();

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();

private:
    friend class Scene;
    struct PreparedLoad {
        AsyncOperationPtr op;
        std::function<bool(AsyncOperation&)> step;  // true when done
    };
    static SceneData* Find(int handle);
    // Registered with a build index.
    static bool Registered(const std::string& name);
    static PreparedLoad PrepareLoad(const std::string& name, const std::string& requested, LoadSceneMode mode,
                                    std::shared_ptr<int> loaded = {});
    static AsyncOperationPtr StartLoad(const std::string& name, const std::string& requested, LoadSceneMode mode);
};

}  // namespace engine
