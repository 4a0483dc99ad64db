// Every scene in the build and every prefab the content registers builds, and nothing it builds asks
// for a picture, a sprite or any other asset that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"

namespace {

class ContentBuild : public testing_support::TestWorld {
protected:
    ContentBuild() { content::Register(); }

    // The lines of the capture that report something missing.
    static std::vector<std::string> Missing(const engine::LogCapture& capture) {
        std::vector<std::string> missing;
        for (const engine::LogLine& line : capture.Lines())
            if (line.text.find("not found") != std::string::npos) missing.push_back(line.text);
        return missing;
    }
};

TEST_F(ContentBuild, RegisteringTheContentFindsEveryPictureTheTablesName) {
    engine::LogCapture capture;
    engine::Prefabs::Clear();
    engine::Resources::Clear();
    content::Register();
    EXPECT_EQ(Missing(capture), std::vector<std::string>{});
}

TEST_F(ContentBuild, EverySceneInTheBuildBuildsWithNothingMissing) {
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    ASSERT_GE(count, 3);
    for (int index = 0; index < count; ++index) {
        const std::string name = engine::SceneManager::NameOfBuildIndex(index);
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        const engine::Scene scene = engine::SceneManager::LoadScene(name);
        EXPECT_TRUE(scene.isLoaded());
        EXPECT_GT(scene.rootCount(), 0);
        Frames(3);  // its objects wake and start
        EXPECT_EQ(Missing(capture), std::vector<std::string>{});
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(ContentBuild, EveryPrefabBuildsWithNothingMissing) {
    const std::vector<std::string> names = engine::Prefabs::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        engine::GameObject* root = engine::Instantiate(engine::Prefab(name));
        Frames(1);
        EXPECT_NE(root, nullptr);
        EXPECT_EQ(Missing(capture), std::vector<std::string>{});
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
        // Each one on its own, as the game makes them: the home and the game canvas each bring the
        // button manager of their screen, and never sit side by side.
        engine::Destroy(root);
        Frames(1);
    }
}

}  // namespace
