#pragma once
// The engine: owns every scene and object, the clocks, the schedulers and the platform services, and
// runs one frame per Tick in a fixed order:
//   clocks, input, main-thread queue, asynchronous operations, Start, fixed steps (FixedUpdate,
//   physics, contacts, fixed-step routines), Update, delayed calls, routines, tweens, LateUpdate,
//   end-of-frame routines, deferred destructions.
// Exactly one engine is current at a time; the static facades (Time, SceneManager...) read it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/input.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

// A platform service hooked into the frame (physics, input, tweens...). Created on first use through
// Engine::Service<T>() and destroyed with the engine, after every object.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnInput() {}
    // After FixedUpdate: the physics step and its callbacks.
    virtual void OnFixedStep() {}
    virtual void OnTweens() {}
    // After LateUpdate, before end-of-frame routines.
    virtual void OnLateFrame() {}
};

struct RoutineScheduler;
struct InvokeScheduler;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() {
        if (!current_) ThrowNoEngine();
        return *current_;
    }
    static Engine* Current() { return current_; }

    // One frame of dt real seconds.
    void Tick(float dt);
    // Frames of dt until at least the given real seconds have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto service = std::make_unique<T>();
        T& ref = *service;
        service_order_.push_back(service.get());
        services_.emplace(std::type_index(typeid(T)), std::move(service));
        return ref;
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Application notifications.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool paused() const { return paused_; }
    bool focused() const { return focused_; }
    // Runs the quit notifications once; the host loop stops when quitRequested() reads true.
    void Quit();
    bool quitRequested() const { return quit_requested_; }

    ActionQueue& queue() { return queue_; }
    InputState& input() { return input_; }
    // The engine's own persistent runner for queued routines.
    Behaviour& runner();

    // Runs an asynchronous operation's step once per frame until it returns true, then completes it.
    void TrackAsync(AsyncOperationPtr op, std::function<bool(AsyncOperation&)> step);
    int busyAsyncOperations() const { return static_cast<int>(async_ops_.size()); }
    // Grows whenever an object's tag changes, so answers that depend on tags know when to look again.
    uint64_t tagChanges() const { return tag_changes_; }

    // Every live object in the fixed find order: loaded scenes in load order (the persistent scene
    // last), each hierarchy depth first.
    template <class F> void ForEachRootObject(F&& f) const {
        for (const auto& scene : scenes_)
            if (scene->loaded && !scene->persistent)
                for (GameObject* root : scene->roots) f(*root);
        if (persistent_scene_)
            for (GameObject* root : persistent_scene_->roots) f(*root);
    }

private:
    friend class Behaviour;
    friend class Component;
    friend class ConstructionScope;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend struct RoutineScheduler;
    friend void Destroy(Object* object, float delay);
    friend void DestroyImmediate(Object* object);
    friend void DontDestroyOnLoad(GameObject* object);

    // Internals of the object model, for its own classes only (the friends above).
    void CountTagChange() { ++tag_changes_; }
    GameObject* NewGameObject(std::string name, Transform* parent);
    void OnComponentAttached(Component& component);
    void RequestDestroy(Object& object, float delay);
    void DestroyNow(Object& object);
    void MarkPersistent(GameObject& root);
    // OnEnable (after Awake when it has not run yet) and the per-frame lists; OnDisable and out of them.
    void ActivateBehaviour(Behaviour& b);
    void DeactivateBehaviour(Behaviour& b);
    // Out of the per-frame lists without any call; for a behaviour being deleted.
    void ForgetBehaviour(Behaviour& b);
    // While a construction scope is open, Awake and OnEnable of new components wait for its end, so
    // builders can fill the fields of a component before it wakes.
    void BeginConstruction() { ++construction_depth_; }
    void EndConstruction();
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }

    // Scenes.
    struct SceneEntry {
        std::string name;
        int build_index;
        SceneBuilder builder;
    };
    std::map<std::string, SceneEntry>& sceneRegistry() { return scene_registry_; }
    std::vector<std::unique_ptr<SceneData>>& scenes() { return scenes_; }
    SceneData* activeScene() const { return active_scene_; }
    void SetActiveSceneData(SceneData* scene);
    SceneData* persistentScene() { return persistent_scene_; }
    // Where new objects go: the scene being built, else the active one.
    SceneData* targetScene() const { return build_target_ ? build_target_ : active_scene_; }
    SceneData* NewScene(const std::string& name, int build_index);
    void BuildScene(SceneData& scene, const SceneBuilder& builder);
    void UnloadSceneNow(SceneData& scene);
    int NextSceneHandle() { return next_scene_handle_++; }
    Event<Scene, LoadSceneMode>& sceneLoaded() { return scene_loaded_; }
    Event<Scene>& sceneUnloaded() { return scene_unloaded_; }
    Event<Scene, Scene>& activeSceneChanged() { return active_scene_changed_; }

    [[noreturn]] static void ThrowNoEngine();
    void AdvanceClocks(float dt);
    void RunStarts();
    void RunFixedSteps();
    // Behaviours on active objects: every one, and those whose type overrides each per-frame call.
    enum List { kActive, kUpdate, kFixed, kLate, kListCount };
    void ForEachIn(List list, void (Behaviour::*method)());
    void AdvanceAsync();
    void RunDeferredDestroys();
    void CompactActive();
    void NotifyAll(const std::function<void(Behaviour&)>& notify);
    void DestroyAllObjects();

    Clock clock_;
    ActionQueue queue_;
    InputState input_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> lists_[kListCount];  // null = removed, compacted at the end of the frame
    bool compact_lists_ = false;
    std::vector<Ref<Behaviour>> pending_start_;
    struct PendingDestroy {
        Ref<Object> target;
        double due_game_time;
    };
    std::vector<PendingDestroy> pending_destroy_;
    struct PendingAsync {
        AsyncOperationPtr op;
        std::function<bool(AsyncOperation&)> step;  // returns true when done
    };
    std::vector<PendingAsync> async_ops_;

    std::map<std::string, SceneEntry> scene_registry_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* active_scene_ = nullptr;
    SceneData* persistent_scene_ = nullptr;
    SceneData* build_target_ = nullptr;
    int next_scene_handle_ = 1;
    Event<Scene, LoadSceneMode> scene_loaded_;
    Event<Scene> scene_unloaded_;
    Event<Scene, Scene> active_scene_changed_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> service_order_;
    GameObject* runner_object_ = nullptr;
    Behaviour* runner_ = nullptr;

    int construction_depth_ = 0;
    std::vector<Ref<Component>> constructed_;

    bool paused_ = false;
    bool focused_ = true;
    bool quit_requested_ = false;
    bool tearing_down_ = false;
    uint64_t tag_changes_ = 0;
    Engine* previous_ = nullptr;
    static inline Engine* current_ = nullptr;
};

// Opens a construction scope for its lifetime (see Engine::BeginConstruction).
class ConstructionScope {
public:
    ConstructionScope() { Engine::Get().BeginConstruction(); }
    ~ConstructionScope() { Engine::Get().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// Marks an object (a GameObject or a component) for destruction at the end of the frame, or after
// delay seconds of game time. Calling it again is harmless.
void Destroy(Object* object, float delay = 0);
// Destroys at once; for teardown only.
void DestroyImmediate(Object* object);
// Moves the object's root to the persistent scene, so it survives scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool include_inactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool include_inactive = false);

}  // namespace engine

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool include_inactive) {
    T* found = nullptr;
    Engine::Get().ForEachRootObject([&](GameObject& root) {
        if (found) return;
        root.VisitDepthFirst(include_inactive, [&](const GameObject& go) {
            for (const auto& c : go.components()) {
                auto* t = dynamic_cast<T*>(c.get());
                if (!t) continue;
                if constexpr (std::is_base_of_v<Behaviour, T>) {
                    if (!include_inactive && !t->enabled()) continue;
                }
                found = t;
                return false;
            }
            return true;
        });
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool include_inactive) {
    std::vector<T*> out;
    Engine::Get().ForEachRootObject([&](GameObject& root) {
        root.VisitDepthFirst(include_inactive, [&](const GameObject& go) {
            for (const auto& c : go.components())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    if constexpr (std::is_base_of_v<Behaviour, T>) {
                        if (!include_inactive && !t->enabled()) continue;
                    }
                    out.push_back(t);
                }
            return true;
        });
    });
    return out;
}

}  // namespace engine
