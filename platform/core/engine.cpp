#include "platform/core/engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/invoke_scheduler.h"
#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"

namespace engine {

namespace {

// Removes one entry, searching from the back: teardown and unloads remove the last roots first.
template <class T>
void EraseFromBack(std::vector<T*>& list, T* item) {
    auto it = std::find(list.rbegin(), list.rend(), item);
    if (it != list.rend()) list.erase(std::next(it).base());
}

// The engine's own behaviour that runs queued routines; it lives outside every scene.
class QueueRunner final : public Behaviour {};

template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + ": unknown exception");
    }
}
}  // namespace

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>()), invokes_(std::make_unique<InvokeScheduler>()),
      previous_(current_) {
    current_ = this;
    SceneData* initial = NewScene("Untitled", -1);
    initial->loaded = true;
    active_scene_ = initial;
}

Engine::~Engine() {
    tearing_down_ = true;
    DestroyAllObjects();
    while (!service_order_.empty()) {
        EngineService* last = service_order_.back();
        service_order_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second.get() == last) {
                services_.erase(it);
                break;
            }
    }
    current_ = previous_;
}

void Engine::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

// --- the frame ---

void Engine::Tick(float dt) {
    AdvanceClocks(dt);
    routines_->BeginFrame();
    input_.BeginFrame();
    // By index: a service may create another service (on first use) while it runs.
    for (size_t i = 0; i < service_order_.size(); ++i) Guarded("input", [&] { service_order_[i]->OnInput(); });
    queue_.Drain();
    AdvanceAsync();
    RunStarts();
    RunFixedSteps();
    ForEachIn(kUpdate, &Behaviour::Update);
    invokes_->RunDue(clock_.game);
    routines_->ResumeFrameWaits();
    for (size_t i = 0; i < service_order_.size(); ++i) Guarded("tweens", [&] { service_order_[i]->OnTweens(); });
    ForEachIn(kLate, &Behaviour::LateUpdate);
    for (size_t i = 0; i < service_order_.size(); ++i) Guarded("late frame", [&] { service_order_[i]->OnLateFrame(); });
    routines_->ResumeEndOfFrameWaits();
    RunDeferredDestroys();
    CompactActive();
}

void Engine::RunFor(float seconds, float dt) {
    double end = clock_.real + seconds - 1e-9;
    while (clock_.real < end && !quit_requested_) Tick(dt);
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quit_requested_; ++i) Tick(dt);
}

void Engine::AdvanceClocks(float dt) {
    dt = std::max(0.0f, dt);
    clock_.real += dt;
    clock_.unscaled_delta = std::min(dt, clock_.maximum_delta);
    clock_.delta = clock_.unscaled_delta * clock_.time_scale;
    clock_.unscaled += clock_.unscaled_delta;
    clock_.game += clock_.delta;
    clock_.smooth_delta = clock_.frame == 0 ? clock_.delta : clock_.smooth_delta * 0.8f + clock_.delta * 0.2f;
    ++clock_.frame;
}

void Engine::RunStarts() {
    if (pending_start_.empty()) return;
    std::vector<Ref<Behaviour>> starting;
    starting.swap(pending_start_);
    for (auto& ref : starting) {
        Behaviour* b = ref.get();
        if (!b) continue;
        b->start_pending_ = false;
        if (b->started_) continue;
        if (!b->isActiveAndEnabled()) continue;  // starts when next enabled
        b->started_ = true;
        Guarded("Start", [&] { b->Start(); });
    }
}

void Engine::RunFixedSteps() {
    const double step = clock_.fixed_delta;
    while (clock_.fixed + step <= clock_.game + 1e-9) {
        clock_.fixed += step;
        clock_.in_fixed_step = true;
        ForEachIn(kFixed, &Behaviour::FixedUpdate);
        for (size_t i = 0; i < service_order_.size(); ++i) Guarded("physics", [&] { service_order_[i]->OnFixedStep(); });
        routines_->ResumeFixedStepWaits();
        clock_.in_fixed_step = false;
    }
}

void Engine::ForEachIn(List list, void (Behaviour::*method)()) {
    auto& items = lists_[list];
    const size_t count = items.size();  // behaviours enabled meanwhile wait for their Start
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = items[i];
        if (!b || !b->started_) continue;
        try {
            (b->*method)();
        } catch (const std::exception& e) {
            Log::Exception(b->gameObject().name() + ": " + e.what());
        }
    }
}

void Engine::CompactActive() {
    if (!compact_lists_) return;
    compact_lists_ = false;
    for (int list = 0; list < kListCount; ++list) {
        auto& items = lists_[list];
        size_t out = 0;
        for (Behaviour* b : items) {
            if (!b) continue;
            b->list_slot_[list] = static_cast<int>(out);
            items[out++] = b;
        }
        items.resize(out);
    }
}

void Engine::AdvanceAsync() {
    if (async_ops_.empty()) return;
    std::vector<PendingAsync> current;
    current.swap(async_ops_);
    std::vector<PendingAsync> still;
    for (auto& pending : current) {
        bool done = true;
        Guarded("async operation", [&] { done = pending.step(*pending.op); });
        if (done) {
            if (!pending.op->isDone()) pending.op->Complete();
        } else {
            still.push_back(std::move(pending));
        }
    }
    // Operations started by completions run from the next frame, after those already waiting.
    still.insert(still.end(), std::make_move_iterator(async_ops_.begin()), std::make_move_iterator(async_ops_.end()));
    async_ops_.swap(still);
}

void Engine::TrackAsync(AsyncOperationPtr op, std::function<bool(AsyncOperation&)> step) {
    async_ops_.push_back(PendingAsync{std::move(op), std::move(step)});
}

void Engine::RunDeferredDestroys() {
    if (pending_destroy_.empty()) return;
    std::vector<PendingDestroy> due, later;
    for (auto& p : pending_destroy_) (p.due_game_time <= clock_.game ? due : later).push_back(std::move(p));
    pending_destroy_.swap(later);
    for (auto& p : due)
        if (Object* o = p.target.get()) DestroyNow(*o);
}

// --- application notifications ---

void Engine::NotifyAll(const std::function<void(Behaviour&)>& notify) {
    std::vector<Ref<Behaviour>> all;
    for (Behaviour* b : lists_[kActive])
        if (b) all.emplace_back(b);
    if (runner_) all.emplace_back(runner_);
    for (auto& ref : all)
        if (Behaviour* b = ref.get()) Guarded("application notification", [&] { notify(*b); });
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    NotifyAll([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    NotifyAll([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quit_requested_) return;
    quit_requested_ = true;
    NotifyAll([](Behaviour& b) { b.OnApplicationQuit(); });
}

Behaviour& Engine::runner() {
    if (!runner_) {
        auto object = std::unique_ptr<GameObject>(new GameObject("[MainThreadQueue]"));
        auto transform = std::make_unique<Transform>();
        transform->game_object_ = object.get();
        object->transform_ = transform.get();
        object->components_.push_back(std::move(transform));
        runner_object_ = object.get();
        objects_.emplace(runner_object_, std::move(object));
        runner_ = runner_object_->AddComponent<QueueRunner>();
    }
    return *runner_;
}

// --- objects ---

GameObject* Engine::NewGameObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = object.get();
    auto transform = std::make_unique<Transform>();
    transform->game_object_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    objects_.emplace(go, std::move(object));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->scene_ = parent->gameObject().scene_;
        go->active_in_hierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        go->scene_ = targetScene();
        if (go->scene_) go->scene_->roots.push_back(go);
    }
    return go;
}

void Engine::OnComponentAttached(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    if (construction_depth_ > 0) {
        constructed_.emplace_back(&component);
        return;
    }
    GameObject& go = component.gameObject();
    if (!go.activeInHierarchy()) return;  // wakes at its first activation
    if (b->enabled()) {
        ActivateBehaviour(*b);
    } else {
        b->awoken_ = true;
        b->Awake();
    }
}

void Engine::EndConstruction() {
    if (--construction_depth_ > 0) return;
    std::vector<Ref<Component>> constructed;
    constructed.swap(constructed_);
    for (auto& ref : constructed) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b || b->awoken_ || b->IsDestroying() || !b->gameObject().activeInHierarchy()) continue;
        if (b->enabled()) {
            ActivateBehaviour(*b);
        } else {
            b->awoken_ = true;
            Guarded("Awake", [&] { b->Awake(); });
        }
    }
}

void Engine::ActivateBehaviour(Behaviour& b) {
    if (!b.awoken_) {
        if (construction_depth_ > 0) return;  // the construction scope wakes it
        b.awoken_ = true;
        Ref<Behaviour> alive(&b);
        Guarded("Awake", [&] { b.Awake(); });
        // Awake may have disabled, deactivated or destroyed it.
        if (!alive || !b.enabled() || !b.gameObject().activeInHierarchy() || b.IsDestroying()) return;
    }
    if (b.enabled_called_) return;
    b.enabled_called_ = true;
    const uint8_t wanted[kListCount] = {0, kUpdateCallback, kFixedUpdateCallback, kLateUpdateCallback};
    for (int list = 0; list < kListCount; ++list) {
        if (list != kActive && !(b.frame_callbacks_ & wanted[list])) continue;
        b.list_slot_[list] = static_cast<int>(lists_[list].size());
        lists_[list].push_back(&b);
    }
    if (!b.started_ && !b.start_pending_) {
        b.start_pending_ = true;
        pending_start_.emplace_back(&b);
    }
    Guarded("OnEnable", [&] { b.OnEnable(); });
}

void Engine::DeactivateBehaviour(Behaviour& b) {
    if (!b.enabled_called_) return;
    b.enabled_called_ = false;
    ForgetBehaviour(b);
    Guarded("OnDisable", [&] { b.OnDisable(); });
}

void Engine::ForgetBehaviour(Behaviour& b) {
    for (int list = 0; list < kListCount; ++list) {
        int slot = std::exchange(b.list_slot_[list], -1);
        if (slot < 0) continue;
        auto& items = lists_[list];
        if (static_cast<size_t>(slot) < items.size() && items[static_cast<size_t>(slot)] == &b) {
            items[static_cast<size_t>(slot)] = nullptr;
            compact_lists_ = true;
        }
    }
}

void Engine::RequestDestroy(Object& object, float delay) {
    if (object.IsDestroying() && delay > 0) return;
    object.MarkDestroying();
    pending_destroy_.push_back(PendingDestroy{Ref<Object>(&object), delay > 0 ? clock_.game + delay : -1.0});
}

void Engine::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // Children first are gathered parent first; every behaviour is disabled, then told it is
        // destroyed, then the objects are deleted leaves first.
        std::vector<GameObject*> subtree;
        go->VisitDepthFirst(true, [&](GameObject& g) {
            subtree.push_back(&g);
            return true;
        });
        std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
        for (GameObject* g : subtree) g->MarkDestroying();
        for (auto& ref : refs) {
            GameObject* g = ref.get();
            if (!g) continue;
            for (auto& c : g->components_) {
                c->MarkDestroying();
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    DeactivateBehaviour(*b);
                    b->StopAllCoroutines();
                }
            }
        }
        for (auto& ref : refs) {
            GameObject* g = ref.get();
            if (!g) continue;
            std::vector<Ref<Behaviour>> behaviours;
            for (auto& c : g->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
            for (auto& b : behaviours)
                if (b && b->awoken_) Guarded("OnDestroy", [&] { b->OnDestroy(); });
        }
        GameObject* root = refs.front().get();
        if (!root) return;  // an OnDestroy handler destroyed it already
        if (Transform* parent = root->transform_->parent_) {
            EraseFromBack(parent->children_, root->transform_);
        } else if (root->scene_) {
            EraseFromBack(root->scene_->roots, root);
        }
        for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
            GameObject* g = it->get();
            if (!g) continue;
            if (Transform* parent = g->transform_->parent_; parent && g != root)
                EraseFromBack(parent->children_, g->transform_);
            objects_.erase(g);
        }
        return;
    }
    auto* component = dynamic_cast<Component*>(&object);
    if (!component) return;
    if (dynamic_cast<Transform*>(component) == &component->gameObject().transform()) {
        Log::Error("Can't destroy Transform component of '" + component->gameObject().name() +
                   "'. If you want to destroy the game object, please call Destroy on the game object instead.");
        return;
    }
    component->MarkDestroying();
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        Ref<Behaviour> alive(b);
        DeactivateBehaviour(*b);
        b->StopAllCoroutines();
        if (alive && b->awoken_) Guarded("OnDestroy", [&] { b->OnDestroy(); });
        if (!alive) return;
    }
    component->gameObject().DestroyComponentNow(component);
}

void Engine::MarkPersistent(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (!persistent_scene_) {
        persistent_scene_ = NewScene("DontDestroyOnLoad", -1);
        persistent_scene_->loaded = true;
        persistent_scene_->persistent = true;
    }
    if (root.scene_ == persistent_scene_) return;
    if (root.scene_) std::erase(root.scene_->roots, &root);
    root.SetSceneRecursively(persistent_scene_);
    persistent_scene_->roots.push_back(&root);
}

void Engine::DestroyAllObjects() {
    for (int pass = 0; pass < 8; ++pass) {  // OnDestroy handlers may create objects; bounded passes
        bool any = false;
        for (auto& scene : scenes_) {
            while (!scene->roots.empty()) {
                any = true;
                DestroyNow(*scene->roots.back());
            }
        }
        if (!any) break;
    }
    if (runner_object_) {
        DestroyNow(*runner_object_);
        runner_object_ = nullptr;
        runner_ = nullptr;
    }
    objects_.clear();
    for (auto& items : lists_) items.clear();
}

// --- scenes ---

SceneData* Engine::NewScene(const std::string& name, int build_index) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = NextSceneHandle();
    scene->name = name;
    scene->build_index = build_index;
    SceneData* raw = scene.get();
    scenes_.push_back(std::move(scene));
    return raw;
}

void Engine::SetActiveSceneData(SceneData* scene) {
    if (scene == active_scene_) return;
    Scene previous(active_scene_ ? active_scene_->handle : 0);
    active_scene_ = scene;
    active_scene_changed_.Invoke(previous, Scene(scene ? scene->handle : 0));
}

void Engine::BuildScene(SceneData& scene, const SceneBuilder& builder) {
    SceneData* previous_target = build_target_;
    build_target_ = &scene;
    {
        ConstructionScope scope;
        Guarded("scene builder", [&] { builder(Scene(scene.handle)); });
        build_target_ = previous_target;
    }
    scene.loaded = true;
}

void Engine::UnloadSceneNow(SceneData& scene) {
    while (!scene.roots.empty()) DestroyNow(*scene.roots.back());
    scene.loaded = false;
    Scene handle(scene.handle);
    if (active_scene_ == &scene) {
        SceneData* next = nullptr;
        for (auto& s : scenes_)
            if (s.get() != &scene && s->loaded && !s->persistent) {
                next = s.get();
                break;
            }
        SetActiveSceneData(next);
    }
    scene_unloaded_.Invoke(handle);
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
}

// --- facades ---

void Destroy(Object* object, float delay) {
    if (!object) return;
    Engine::Get().RequestDestroy(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    Engine::Get().DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine::Get().MarkPersistent(*object);
}

}  // namespace engine
