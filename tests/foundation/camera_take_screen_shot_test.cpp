#include "foundation/extensions/camera_take_screen_shot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/support/render_scene.h"
#include "tests/support/scoped_env.h"

namespace foundation_test {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using testing_support::CentrePixel;
using testing_support::NearColor;
using testing_support::ReadPicture;

// A camera over a red cube on a 40 x 30 screen, and a desktop folder of the test's own.
class CameraTakeScreenShotTest : public FoundationTest {
protected:
    CameraTakeScreenShotTest() : desktop_env_("XDG_DESKTOP_DIR", desktop_.path().string()) {
        engine::Screen::SetNativeResolution(40, 30);
        camera_ = testing_support::MakeSceneCamera();
        testing_support::MakeCube("Red", {0, 0, 5}, Color::red());
        shooter = engine::GameObject::Create("Shooter")->AddComponent<Base::CameraTakeScreenShot>();
        shooter->cameraMain = camera_;
        shooter->UpScale = 2;
    }

    const fs::path& desktop() const { return desktop_.path(); }
    static std::vector<std::string> PngsIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Base::CameraTakeScreenShot* shooter;

private:
    testing_support::TempFolder desktop_;
    testing_support::ScopedEnv desktop_env_;
    engine::Camera* camera_;
};

TEST_F(CameraTakeScreenShotTest, ScreenshotIsTheCamerasFrameAtUpScaleTimesItsPixelSize) {
    const auto picture = shooter->Screenshot();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 80);
    EXPECT_EQ(picture->height(), 60);
    EXPECT_TRUE(NearColor(CentrePixel(*picture), Color::red()));

    shooter->cameraMain = nullptr;
    EXPECT_EQ(shooter->Screenshot(), nullptr);
    EXPECT_EQ(shooter->SaveScreenshot("none.png"), "");
    EXPECT_TRUE(PngsIn(desktop()).empty());
}

TEST_F(CameraTakeScreenShotTest, SavesGoToTheDesktopOrTheDataFolderUnderTheNameOrATimedOne) {
    const std::string named = shooter->SaveScreenshot("car.png");
    EXPECT_EQ(named, (desktop() / "car.png").string());
    const auto picture = ReadPicture(named);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 80);
    EXPECT_TRUE(NearColor(CentrePixel(*picture), Color::red()));

    const fs::path timed = shooter->SaveScreenshot("");
    EXPECT_EQ(timed.parent_path(), desktop());
    EXPECT_TRUE(std::regex_match(timed.filename().string(),
                                 std::regex(R"(SS-\d{4}\.\d{2}\.\d{2}\.\d{2}\.\d{2}\.\d{2}\.png)")));
    EXPECT_TRUE(fs::exists(timed));

    EXPECT_EQ(shooter->SaveScreenshotToPersistentData("data.png"), (dataDir() / "data.png").string());
    EXPECT_TRUE(ReadPicture(dataDir() / "data.png"));
    // A name that would leave the folder writes nothing.
    EXPECT_EQ(shooter->SaveScreenshot("../escape.png"), "");
    EXPECT_FALSE(fs::exists(desktop().parent_path() / "escape.png"));
}

TEST_F(CameraTakeScreenShotTest, WithoutADesktopFolderSavesGoToTheDataFolder) {
    testing_support::ScopedEnv missing("XDG_DESKTOP_DIR", (desktop() / "missing").string());
    EXPECT_EQ(shooter->SaveScreenshot("car.png"), (dataDir() / "car.png").string());
    EXPECT_EQ(fs::path(shooter->CaptureScreenshot()).parent_path(), dataDir());
}

TEST_F(CameraTakeScreenShotTest, CaptureScreenshotWritesTheScreenAtItsSize) {
    const fs::path path = shooter->CaptureScreenshot();
    EXPECT_EQ(path.parent_path(), desktop());
    EXPECT_TRUE(path.filename().string().starts_with("SS-"));
    const auto picture = ReadPicture(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 30);
    EXPECT_TRUE(NearColor(CentrePixel(*picture), Color::red()));
}

class SaveAllScreenshot : public CameraTakeScreenShotTest {
protected:
    SaveAllScreenshot() {
        const std::pair<const char*, Color> kObjects[] = {{"Green", Color::green()}, {"Blue", Color::blue()},
                                                         {"White", Color::white()}};
        for (const auto& [name, color] : kObjects)
            shooter->shotObjects.emplace_back(&testing_support::MakeCube(name, {0, 0, 3}, color)->gameObject());
    }
};

TEST_F(SaveAllScreenshot, PhotographsEachObjectAloneAtTheEndOfItsFrame) {
    shooter->SaveAllScreenshot();
    EXPECT_TRUE(shooter->shotObjects[0]->activeSelf());
    EXPECT_FALSE(shooter->shotObjects[1]->activeSelf());
    EXPECT_TRUE(PngsIn(desktop()).empty());
    Frames(1);
    EXPECT_EQ(PngsIn(desktop()), std::vector<std::string>{"Green.png"});
    Frames(6);
    EXPECT_EQ(PngsIn(desktop()), (std::vector<std::string>{"Blue.png", "Green.png", "White.png"}));
    for (const auto& [name, color] : {std::pair{"Green", Color::green()}, {"Blue", Color::blue()}, {"White", Color::white()}}) {
        const auto picture = ReadPicture(desktop() / (std::string(name) + ".png"));
        ASSERT_TRUE(picture);
        EXPECT_TRUE(NearColor(CentrePixel(*picture), color)) << name;
    }
    EXPECT_TRUE(shooter->shotObjects[2]->activeSelf());
    EXPECT_FALSE(shooter->shotObjects[0]->activeSelf());
}

TEST_F(SaveAllScreenshot, StopsWhenItsObjectIsDestroyed) {
    shooter->SaveAllScreenshot();
    Frames(1);
    engine::Destroy(&shooter->gameObject());
    Frames(8);
    EXPECT_EQ(PngsIn(desktop()), std::vector<std::string>{"Green.png"});
}

}  // namespace
}  // namespace foundation_test
