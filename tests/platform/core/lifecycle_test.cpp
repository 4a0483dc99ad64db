#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

class Probe : public Behaviour {
public:
    std::string label = "probe";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (g_log) g_log->push_back(label + "." + what);
    }
};

// Spawns a probe in its first Update and destroys another object in its second.
class Spawner : public Behaviour {
public:
    Ref<GameObject> victim;
    Ref<Probe> spawned;
    int updates = 0;
    void Update() override {
        if (++updates == 1) {
            ConstructionScope scope;
            auto* go = GameObject::Create("child");
            spawned = go->AddComponent<Probe>();
            spawned->label = "spawned";
        } else if (updates == 2) {
            Destroy(victim.get());
        }
    }
};

class Lifecycle : public testing_support::TestWorld {
protected:
    Lifecycle() { g_log = &log; }
    ~Lifecycle() override { g_log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(Lifecycle, OrderAcrossCreationStartDisableAndDestroy) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    EXPECT_EQ(log, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "probe.Start", "probe.Update"}));
    log.clear();
    go->SetActive(false);
    Frames(1);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"probe.OnDisable", "probe.OnEnable", "probe.Update"}));
    log.clear();
    Ref<Probe> ref(p);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"probe.Update", "probe.OnDisable", "probe.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesAtFirstActivation) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    Frames(2);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(Lifecycle, ConstructionScopeDefersAwakeUntilFieldsAreSet) {
    std::string seen;
    struct Reader : Behaviour {
        std::string field = "default";
        std::string* out = nullptr;
        void Awake() override { *out = field; }
    };
    {
        ConstructionScope scope;
        auto* r = GameObject::Create("r")->AddComponent<Reader>();
        r->out = &seen;
        r->field = "from builder";
        EXPECT_EQ(seen, "");
    }
    EXPECT_EQ(seen, "from builder");
}

TEST_F(Lifecycle, ObjectsCreatedAndDestroyedInsideUpdate) {
    GameObject* victim = nullptr;
    {
        ConstructionScope scope;
        victim = GameObject::Create("victim");
        victim->AddComponent<Probe>()->label = "victim";
    }
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    spawner->victim = victim;
    Frames(1);  // spawns: the new probe wakes at once, starts next frame
    EXPECT_EQ(log, (std::vector<std::string>{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.Update",
                                             "spawned.Awake", "spawned.OnEnable"}));
    log.clear();
    Frames(1);  // destroys the victim at the end of this frame
    EXPECT_EQ(log, (std::vector<std::string>{"spawned.Start", "victim.Update", "spawned.Update", "victim.OnDisable",
                                             "victim.OnDestroy"}));
    EXPECT_FALSE(spawner->victim);
}

TEST_F(Lifecycle, DestroyWithDelayUsesGameTime) {
    auto* go = GameObject::Create("timed");
    Ref<GameObject> ref(go);
    Destroy(go, 1.0f);
    Destroy(go, 5.0f);  // a second call is harmless
    Run(0.9f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Run(2.0f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    Run(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingParentDestroysChildrenAndKeepsRefsSafe) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    auto* grandchild = GameObject::Create("grandchild", &child->transform());
    Ref<GameObject> c(child), g(grandchild);
    DestroyImmediate(parent);
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
}

TEST_F(Lifecycle, HierarchyAndWorldPose) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);

    child->transform().SetParent(nullptr, true);  // keeps the world pose
    EXPECT_NEAR(child->transform().position().x, 11, 1e-4);
    child->transform().SetParent(&parent->transform(), false);  // keeps the local pose
    EXPECT_NEAR(child->transform().localPosition().x, 11, 1e-4);
    EXPECT_NEAR(child->transform().position().z, -11, 1e-3);

    auto* second = GameObject::Create("second", &parent->transform());
    second->transform().SetSiblingIndex(0);
    EXPECT_EQ(parent->transform().GetChild(0), &second->transform());
    EXPECT_EQ(parent->transform().Find("child"), &child->transform());
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsParents) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    auto* p = child->AddComponent<Probe>();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(p->isActiveAndEnabled());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(GameObject::Find("child"), child);
    EXPECT_EQ(GameObject::Find("parent/child"), child);
}

TEST_F(Lifecycle, FindFamilyInFixedOrder) {
    auto* a = GameObject::Create("a");
    a->SetTag("Player");
    auto* b = GameObject::Create("b");
    b->SetTag("Player");
    auto* pa = a->AddComponent<Probe>();
    GameObject::Create("c", &b->transform())->AddComponent<Probe>();
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    EXPECT_EQ(FindObjectOfType<Probe>(), pa);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
    pa->SetEnabled(false);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(b->GetComponentInChildren<Probe>()->gameObject().name(), "c");
    EXPECT_EQ(b->transform().GetChild(0)->GetComponentInParent<Probe>()->gameObject().name(), "c");
}

TEST_F(Lifecycle, ApplicationNotificationsReachActiveBehaviours) {
    struct Listener : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    world().SetPaused(true);
    world().SetFocused(false);
    world().Quit();
    world().Quit();
    EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(Lifecycle, PerFrameCallsInheritedFromAnIntermediateBaseAreCalled) {
    struct Counting : Behaviour {
        int updates = 0, fixed = 0, late = 0;
        void Update() override { ++updates; }
        void FixedUpdate() override { ++fixed; }
        void LateUpdate() override { ++late; }
    };
    struct Derived : Counting {};
    struct Quiet : Behaviour {};
    class Hidden : public Behaviour {  // overrides out of reach of the engine's type check
    public:
        int fixed = 0;

    protected:
        void FixedUpdate() override { ++fixed; }
    };
    auto* d = GameObject::Create("d")->AddComponent<Derived>();
    auto* h = GameObject::Create("h")->AddComponent<Hidden>();
    GameObject::Create("q")->AddComponent<Quiet>();
    Run(0.5f);
    EXPECT_EQ(d->updates, 30);
    EXPECT_EQ(d->late, 30);
    EXPECT_EQ(d->fixed, 25);
    EXPECT_EQ(h->fixed, 25);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndOthersRun) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Behaviour {
        int n = 0;
        void Update() override { ++n; }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    LogCapture capture;
    Frames(3);
    EXPECT_EQ(c->n, 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
}

}  // namespace
