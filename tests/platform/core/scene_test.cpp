#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

std::vector<std::string>* g_trace = nullptr;

class Marker : public Behaviour {
public:
    std::string label;
    void Awake() override { if (g_trace) g_trace->push_back(label + " awake"); }
    void OnDestroy() override { if (g_trace) g_trace->push_back(label + " destroyed"); }
};

class Scenes : public testing_support::TestWorld {
protected:
    Scenes() {
        g_trace = &trace;
        for (auto [name, index] : {std::pair{"Loading", 0}, {"Home", 1}, {"Dock", 2}}) {
            std::string scene_name = name;
            SceneManager::Register(scene_name, index, [scene_name](Scene) {
                GameObject::Create(scene_name + " root")->AddComponent<Marker>()->label = scene_name;
            });
        }
        SceneManager::sceneLoaded().Subscribe([this](Scene s, LoadSceneMode) { trace.push_back("loaded " + s.name()); });
        SceneManager::sceneUnloaded().Subscribe([this](Scene s) { trace.push_back("unloaded " + s.name()); });
    }
    ~Scenes() override { g_trace = nullptr; }

    void LoadAndWait(const std::string& name) {
        auto op = SceneManager::LoadSceneAsync(name);
        op->OnCompleted([this, name](AsyncOperation&) { trace.push_back("completed " + name); });
        for (int i = 0; i < 10 && !op->isDone(); ++i) Frames(1);
        ASSERT_TRUE(op->isDone());
    }
    std::vector<std::string> trace;
};

TEST_F(Scenes, SingleLoadUnloadsThenBuildsThenNotifiesThenCompletes) {
    LoadAndWait("Home");
    trace.clear();
    auto op = SceneManager::LoadSceneAsync("Dock");
    op->OnCompleted([this](AsyncOperation&) { trace.push_back("completed Dock"); });
    Frames(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    Frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"Home destroyed", "unloaded Home", "Dock awake", "loaded Dock",
                                               "completed Dock"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Dock");
    EXPECT_EQ(GameObject::Find("Home root"), nullptr);
    EXPECT_NE(GameObject::Find("Dock root"), nullptr);
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> ref(keeper);
    LoadAndWait("Home");
    LoadAndWait("Dock");
    EXPECT_TRUE(ref);
    EXPECT_TRUE(keeper->IsPersistent());
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
}

TEST_F(Scenes, RefsIntoAnUnloadedSceneReadEmpty) {
    LoadAndWait("Home");
    Ref<Marker> home(FindObjectOfType<Marker>());
    ASSERT_TRUE(home);
    LoadAndWait("Dock");
    EXPECT_FALSE(home);
}

TEST_F(Scenes, UnknownSceneFailsWithAnErrorInsteadOfHanging) {
    LogCapture capture;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(Scenes, EmptySceneAndAdditiveLoads) {
    LoadAndWait("Home");
    trace.clear();
    Scene empty = SceneManager::CreateScene("Loading_Background");
    ASSERT_TRUE(empty.IsValid());
    EXPECT_TRUE(trace.empty());  // no loaded notification
    EXPECT_TRUE(SceneManager::SetActiveScene(empty));
    auto* in_empty = GameObject::Create("bg");
    EXPECT_EQ(in_empty->scene(), empty);

    auto unload = SceneManager::UnloadSceneAsync("Home");
    Frames(2);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    auto add = SceneManager::LoadSceneAsync("Dock", LoadSceneMode::Additive);
    for (int i = 0; i < 5; ++i) Frames(1);
    EXPECT_TRUE(add->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), empty);  // an additive load keeps the active scene
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Dock")));
    SceneManager::UnloadSceneAsync(empty);
    Frames(2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, BuildIndexLookups) {
    EXPECT_EQ(SceneManager::NameOfBuildIndex(1), "Home");
    EXPECT_TRUE(SceneManager::IsInBuild("Dock"));
    EXPECT_FALSE(SceneManager::IsInBuild("Nowhere"));
    EXPECT_EQ(SceneManager::BuildIndexOf("Home"), 1);  // not loaded yet
    EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
    auto op = SceneManager::LoadSceneAsync(1);
    Frames(4);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

}  // namespace
