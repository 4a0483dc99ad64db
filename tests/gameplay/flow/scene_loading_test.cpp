// Scene changes through the flow singleton's loader: the order behind "Loading_Background", the
// controller found for each scene and absent once its scene is gone, camera stacking, and the loads
// that cannot happen.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

// Starts from build scene 0, then records which scenes become active and which report a load, in
// order, while the test changes scenes. LoadedScenes adds the state at any one moment, so a test
// can check both the route and the result.
class SceneLoadingTest : public GameplayTest {
protected:
    SceneLoadingTest() {
        Flow();
        // Brought in before the handlers are attached, so that the recorded lists hold only the
        // changes made by the test.
        engine::SceneManager::LoadSceneAsync(0);
        Steps(5);
        active_ = engine::SceneManager::activeSceneChanged().Scoped(
            [this](engine::Scene, engine::Scene next) {
                // The active scene can also change to none, which has no name worth recording.
                if (next.IsValid()) actives.push_back(next.name());
            });
        loaded_ = engine::SceneManager::sceneLoaded().Scoped(
            [this](engine::Scene scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
    }
    std::vector<std::string> LoadedScenes() const {
        std::vector<std::string> names;
        // The count can include a scene still on its way in, so each is checked for having
        // finished.
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            if (engine::Scene scene = engine::SceneManager::GetSceneAt(i); scene.isLoaded()) names.push_back(scene.name());
        return names;
    }

    std::vector<std::string> actives, loads;

private:
    // Declared after the two lists and so destroyed before them: the handlers are detached while
    // the vectors they write to still exist.
    engine::Subscription active_, loaded_;
};

TEST_F(SceneLoadingTest, ASingleLoadGoesThroughTheEmptyBackgroundSceneAndLeavesOnlyItsTarget) {
    bool backgroundSeen = false, continued = false;
    Q::GameManager::LoadScene("Dock", [&] { continued = true; }, engine::LoadSceneMode::Single);
    // Stepped frame by frame, because the background scene exists only briefly and would be missed
    // by looking at the end alone.
    for (int i = 0; i < 10 && !continued; ++i) {
        Steps(1);
        for (const std::string& name : LoadedScenes()) backgroundSeen |= name == "Loading_Background";
    }
    ASSERT_TRUE(continued);
    EXPECT_TRUE(backgroundSeen);
    EXPECT_EQ(actives, (std::vector<std::string>{"Loading_Background", "Dock"}));
    // The background scene becomes active but reports no load, so only the target appears here.
    EXPECT_EQ(loads, (std::vector<std::string>{"Dock"}));
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Dock"}));
}

TEST_F(SceneLoadingTest, ADebugBuildNamesTheBuildIndexOfTheSceneBeingLoaded) {
    engine::LogCapture log;
    Load("Level");
#ifdef NDEBUG
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loading Scene"));
#else
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scene Level at Build Index 3"));
#endif
}

// Controllers are looked up after each load. The old ones are not reset by hand: they read as
// absent because the object behind the reference has been destroyed.
TEST_F(SceneLoadingTest, EachSceneGetsItsControllerAndTheOthersReadAbsentOnceTheirSceneIsGone) {
    Q::GameManager* flow = Flow();
    bool foundBeforeContinuing = false;
    // Captured inside the continuation, which may already use the controller and so must not run
    // before the lookup.
    Load("Dock", [&] { foundBeforeContinuing = bool(flow->gameSceneData); });
    EXPECT_TRUE(foundBeforeContinuing);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());

    Load("Home");
    EXPECT_FALSE(flow->gameSceneData);
    EXPECT_TRUE(flow->homeSceneData);
    // Multi-touch is on while driving and off in the home scene, so each load has to set it anew
    // in both directions.
    EXPECT_FALSE(engine::Input::multiTouchEnabled());

    Load("Level");
    EXPECT_FALSE(flow->homeSceneData);
    ASSERT_TRUE(flow->gameModeBase);
    EXPECT_FALSE(flow->jumpChallengeGameMode);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());

    Load("Dock");
    EXPECT_FALSE(flow->gameModeBase);  // never cleared, gone with its scene
    EXPECT_TRUE(flow->gameSceneData);
}

TEST_F(SceneLoadingTest, AJumpLevelIsFoundAsBothControllers) {
    // The component is a level controller and a jump controller in one, so a single object must
    // fill both references. The plain "Level" scene of the test above leaves the jump one absent.
    engine::SceneManager::Register("JumpLevel", 4, [](engine::Scene) {
        engine::GameObject::Create("Level")->AddComponent<Q::JumpChallengeGameMode>();
    });
    Load("JumpLevel");
    EXPECT_TRUE(Flow()->gameModeBase);
    EXPECT_TRUE(Flow()->jumpChallengeGameMode);
}

TEST_F(SceneLoadingTest, TheUiCameraIsStackedAfterEachLoadButTheFirstScenesAndNativeAdsFollowTheStoredSwitch) {
    FakeUi* ui = FakeUi::Create();
    Q::GameDatas::SetUseNative("false");
    // The first scene is the exception: no camera is stacked and no canvas is set up, yet the
    // stored switch is still passed on.
    Load("Loading");
    EXPECT_TRUE(engine::Camera::main()->cameraStack().empty());
    EXPECT_EQ(ui->Count("LoadMultiSceneCanvas"), 0);
    EXPECT_EQ(ui->Count("ShowNative false"), 1);

    Q::GameDatas::SetUseNative("true");
    Load("Dock");
    ASSERT_EQ(engine::Camera::main()->cameraStack().size(), 1u);
    EXPECT_EQ(engine::Camera::main()->cameraStack()[0].get(), ui->cameraUI());
    EXPECT_EQ(ui->Count("LoadMultiSceneCanvas"), 1);
    EXPECT_EQ(ui->Count("ShowNative true"), 1);

    // The stored text is compared exactly, so a capital letter counts as off. This is the second
    // "false" after the one from the first scene.
    Q::GameDatas::SetUseNative("True");
    Load("Home");
    EXPECT_EQ(ui->Count("ShowNative false"), 2);
}

TEST_F(SceneLoadingTest, WithoutAUiRootOrAMainCameraNothingIsStacked) {
    // A scene with nothing in it, so there is no main camera to stack the UI camera on.
    engine::SceneManager::Register("Bare", 5, [](engine::Scene) {});
    FakeUi::Create();
    Load("Bare");
    EXPECT_TRUE(engine::FindObjectOfType<Q::GameManager>());  // no crash, the flow goes on
    Load("Dock");
    // Exactly one entry: the load without a camera left nothing behind to be stacked late.
    EXPECT_EQ(engine::Camera::main()->cameraStack().size(), 1u);
}

TEST_F(SceneLoadingTest, ASceneNotInTheBuildClosesTheBackgroundAndReturnsHome) {
    FakeUi* ui = FakeUi::Create();
    engine::LogCapture log;
    bool continued = false;
    Load("Nowhere", [&] { continued = true; });
    // Frames for the failed load to be noticed and for the home scene to be loaded in its place.
    Steps(60);
    // The continuation was meant for the requested scene, so it is dropped and not run after the
    // return home.
    EXPECT_FALSE(continued);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Nowhere\" is not in the build"));
    EXPECT_EQ(ui->Count("CloseBackGround"), 1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Home"}));
    EXPECT_EQ(ui->Count("ISwitchCanvas Home"), 1);
}

TEST_F(SceneLoadingTest, AnOwnedContinuationRunsOnlyWhenItsOwnerOutlivesTheLoad) {
    using Start = std::function<void(const engine::Object&, std::function<void()>)>;
    // The three ways of loading with an owner, each with the scene it ends in, so that one loop
    // can hold them to the same rule.
    const std::pair<std::string, Start> forms[] = {
        {"Dock",
         [](const engine::Object& owner, std::function<void()> done) {
             Q::GameManager::LoadScene(owner, "Dock", std::move(done), engine::LoadSceneMode::Single);
         }},
        {"Level", [](const engine::Object& owner, std::function<void()> done) {
             Flow()->LoadGame(owner, "Level", std::move(done));
         }},
        {"Home", [](const engine::Object& owner, std::function<void()> done) {
             Flow()->LoadHome(owner, std::move(done));
         }},
    };
    engine::GameObject* data = engine::GameObject::Create("Data");  // the car LoadGame spawns
    // Survives the scene changes below, since the spawn made by LoadGame looks up the car's record
    // in it.
    engine::DontDestroyOnLoad(data);
    data->AddComponent<Q::DataManager>()->vehicleData->vehicleDatas.push_back({kTestCar, Q::VEHICLETYPE::Sport, nullptr});
    for (const auto& [scene, start] : forms) {
        // Lives in the current scene and goes down with it in the middle of the load, so its
        // continuation must stay silent while the load itself completes.
        engine::GameObject* caller = engine::GameObject::Create("Caller");  // unloaded with its scene
        engine::GameObject* kept = engine::GameObject::Create("Kept");
        engine::DontDestroyOnLoad(kept);
        int lost = 0, heard = 0;
        start(*caller, [&] { ++lost; });
        Steps(10);
        EXPECT_EQ(lost, 0) << scene;
        EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{scene})) << scene;  // the load itself went on
        // Loads the same scene a second time, now with an owner that outlives the change, so the
        // only difference is the owner.
        start(*kept, [&] { ++heard; });
        Steps(10);
        EXPECT_EQ(heard, 1) << scene;
        engine::Destroy(kept);
    }
}

TEST_F(SceneLoadingTest, TheLoadModeIsCheckedAndAnAdditiveLoadNeverContinues) {
    bool continued = false;
    Q::GameManager::LoadScene("Dock", [&] { continued = true; }, engine::LoadSceneMode::Additive);
    Steps(10);
    EXPECT_FALSE(continued);
    // An additive load takes nothing away, so the starting scene stays beside the new one.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Loading", "Dock"}));
    // A value outside the enumeration has to be refused at once with an exception, not treated as
    // one of the two modes.
    EXPECT_THROW(Q::GameManager::LoadScene("Dock", {}, static_cast<engine::LoadSceneMode>(7)), std::invalid_argument);
}

TEST_F(SceneLoadingTest, TheLoadLevelArgumentLoadsOnlyScenesInTheBuild) {
    engine::LogCapture log;
    // The argument is picked out from among others, wherever it stands. A name that is not in the
    // build is reported and the current scene stays.
    Q::GameManager::CmdArgs({"game", "-loadlevel:Nowhere", "-other:x"});
    Steps(10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "-loadlevel names \"Nowhere\", which is not in the build"));
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Loading"}));
    Q::GameManager::CmdArgs({"-loadlevel:Dock"});
    Steps(10);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Dock"}));
}

TEST_F(SceneLoadingTest, ASecondFlowSingletonRemovesItself) {
    Q::GameManager* first = Flow();
    engine::GameObject::Create("Another")->AddComponent<Q::GameManager>();
    // The surplus singleton goes during this frame; the first one must remain the instance.
    Steps(1);
    EXPECT_EQ(engine::FindObjectsOfType<Q::GameManager>().size(), 1u);
    EXPECT_EQ(Q::GameManager::Instance(), first);
    Load("Dock");
    // One entry, so the removed singleton caused no second load.
    EXPECT_EQ(loads, (std::vector<std::string>{"Dock"}));
}

}  // namespace
}  // namespace gameplay_test
