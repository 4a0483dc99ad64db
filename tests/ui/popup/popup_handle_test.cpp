// A popup engine handed out by the popup manager: its calls reach the engine only while its canvas is
// live, so a caller holding one across a canvas switch or a scene load shows nothing on a released
// canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "tests/ui/popup/popup_fixture.h"
#include "ui/popup_manager.h"

namespace ui_test {
namespace {

class PopupHandleTest : public PopupTest {
protected:
    PopupHandleTest() { Gui("Panel", {Member("Window", {ScaleStep({0, 0}, {1, 1}, 0.2f)}, {ScaleStep({1, 1}, {0, 0}, 0.2f)})}); }
};

TEST_F(PopupHandleTest, ALiveEngineShowsAndClosesThroughTheHandle) {
    const Q::PopupHandle handle(gui);
    ASSERT_TRUE(handle);
    handle.ShowPopup("Panel");
    Frames(30);
    EXPECT_TRUE(engine::GameObject::Find("Window"));
    handle.ClosePopupIgnoreTimeScale("Panel");
    EXPECT_EQ(events.back(), "Window.onStartClose");
}

TEST_F(PopupHandleTest, AnEngineBeingReleasedOrGoneTakesNoCalls) {
    const Q::PopupHandle handle(gui);
    const engine::Ref<Q::PopupGUI> engine(gui);
    engine::Destroy(canvas);  // released: destroyed at the end of the frame
    EXPECT_FALSE(handle);
    handle.ShowPopup("Panel");
    handle.ShowPopupIgnoreTimeScale("Panel");
    handle.ClosePopup("Panel");
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_FALSE(engine);
    handle.ShowPopup("Panel");
    handle.ClosePopupIgnoreTimeScale("Panel");
    EXPECT_TRUE(events.empty());
}

TEST_F(PopupHandleTest, WithoutAUIRootThePopupManagerHandsOutHandlesThatDoNothing) {
    for (const Q::PopupHandle& handle : {Q::PopupManager::Popup(), Q::PopupManager::PopupMultiScene()}) {
        EXPECT_FALSE(handle);
        handle.ShowPopup("Panel");
    }
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace ui_test
