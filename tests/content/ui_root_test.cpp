// The real UI root across the real scenes: the canvases of each screen, the shared canvas made again
// at every scene load, the UI camera on each scene's main camera and the loading background over the
// scene change.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "tests/content/support/content_world.h"
#include "ui/canvas/canvas_game.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/garage/canvas_home.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace content_test {
namespace {

class UiRootTest : public ContentWorld {
protected:
    static Q::GUIManager* Root() { return dynamic_cast<Q::GUIManager*>(Q::GUIManagerInstance()); }

    // The screen's canvases: one of home or game, one shared canvas, no background, the UI camera
    // stacked on the scene's main camera.
    static void ExpectScreen(Q::GUITEMPLATE canvas) {
        Q::GUIManager* gui = Root();
        ASSERT_TRUE(gui);
        const bool home = canvas == Q::GUITEMPLATE::Home;
        EXPECT_EQ(gui->currentGUI, canvas);
        EXPECT_EQ(static_cast<bool>(gui->homeCanvas), home);
        EXPECT_EQ(static_cast<bool>(gui->gameCanvas), !home);
        EXPECT_EQ(engine::FindObjectsOfType<Q::CanvasHome>().size(), home ? 1u : 0u);
        EXPECT_EQ(engine::FindObjectsOfType<Q::CanvasGame>().size(), home ? 0u : 1u);
        EXPECT_EQ(engine::FindObjectsOfType<Q::CanvasMultiScene>().size(), 1u);
        EXPECT_TRUE(Q::PopupManager::Popup());
        EXPECT_TRUE(Q::PopupManager::PopupMultiScene());
        EXPECT_FALSE(gui->background);
        EXPECT_FALSE(Flow()->isLoading);
        engine::Camera* main = engine::Camera::main();
        ASSERT_TRUE(main);
        const auto& stack = main->cameraStack();
        EXPECT_NE(std::find_if(stack.begin(), stack.end(), [gui](const auto& c) { return c.get() == gui->cameraUI(); }),
                  stack.end());
    }
};

TEST_F(UiRootTest, EachScreenHasItsCanvasAndOneSharedCanvasMadeAgainAtEverySceneLoad) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Root()->canvasMultiScene.get() != nullptr; }, 1));
    ExpectScreen(Q::GUITEMPLATE::Home);
    engine::Ref<engine::GameObject> homeShared = Root()->multiSceneCanvas;
    engine::Ref<engine::GameObject> root(&Root()->gameObject());

    // Off to free roam: the background covers the change, then fades out and goes.
    bool covered_at_load = false;
    const std::string before = ActiveScene();
    ASSERT_TRUE(DriveOff([&] {
        if (ActiveScene() == "Dock" && !covered_at_load && Root()->background) {
            auto* group = Root()->background->GetComponent<engine::CanvasGroup>();
            covered_at_load = group && group->alpha() == 1 && Flow()->isLoading;
        }
    }));
    EXPECT_TRUE(covered_at_load);
    ASSERT_TRUE(RunUntil([] { return !Root()->background && !Flow()->isLoading; }, 2));
    ExpectScreen(Q::GUITEMPLATE::Game);
    EXPECT_FALSE(homeShared) << "the home scene's shared canvas went at the load";
    EXPECT_EQ(&Root()->gameObject(), root.get()) << "the UI root survived the scene load";

    ASSERT_TRUE(BackHome());
    ASSERT_TRUE(RunUntil([] { return !Root()->background && !Flow()->isLoading; }, 2));
    ExpectScreen(Q::GUITEMPLATE::Home);
}

TEST_F(UiRootTest, TheSharedCanvasesReferenceRectanglesMoveOnlyWithACutOut) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Root()->canvasMultiScene.get() != nullptr; }, 1));
    Frames(2);
    EXPECT_EQ(Root()->SafeAreaOffsetVertical(), 0);
    EXPECT_EQ(Root()->SafeAreaOffsetHorizontal(), 0);
    engine::Screen::SetCutout({80, 0, 60, 0});  // a notch on the left and at the top
    Frames(2);
    EXPECT_GT(Root()->SafeAreaOffsetVertical(), 0);
    EXPECT_GT(Root()->SafeAreaOffsetHorizontal(), 0);
    engine::Screen::SetCutout({});
}

}  // namespace
}  // namespace content_test
