// Inspect mode on the home screen: a drag of 150 pixels or less does nothing, a longer one turns the
// free-look camera on and the finger then orbits it; back returns to the screen it came from. The
// touch surface's camera axes go with it.
#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/world/axis_provider.h"
#include "tests/content/garage/garage_world.h"
#include "ui/home/home_scene_data.h"
#include "ui/home/touch_input_home.h"

namespace content_test {
namespace {

using Inspect = GarageWorld;
constexpr engine::Vector2 kFree{960, 600};  // free space of the main screen

class InspectDrag : public Inspect {
protected:
    // The finger down on free space, then moved to each offset, a frame each.
    void Drag(std::initializer_list<float> offsets) {
        engine::Input::InjectPointer(kFinger, engine::PointerPhase::Began, kFree);
        Frames(1, kFrame);
        for (float dx : offsets) {
            engine::Input::InjectPointer(kFinger, engine::PointerPhase::Moved, kFree + engine::Vector2{dx, 0});
            Frames(1, kFrame);
        }
    }
    void Lift(float dx) {
        engine::Input::InjectPointer(kFinger, engine::PointerPhase::Ended, kFree + engine::Vector2{dx, 0});
        Frames(1, kFrame);
    }
    static float Heading() { return Q::HomeScene()->freeLookCamera->xAxis.value; }
};

TEST_F(InspectDrag, AShortDragDoesNothingALongOneInspectsAndTheFingerOrbitsTheCamera) {
    Drag({50, 100, 150});
    Lift(150);
    EXPECT_FALSE(Home()->isIspectMode);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Main);
    EXPECT_FALSE(Q::HomeScene()->freeLookCamera->gameObject().activeSelf());

    Drag({100, 200});
    EXPECT_TRUE(Home()->isIspectMode);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Inspect);
    EXPECT_EQ(Root()->lastUsedPanel, Q::PANEL::Main);
    EXPECT_TRUE(Q::HomeScene()->freeLookCamera->gameObject().activeSelf());
    Settle(1);  // the blend to the free-look rig
    const float before = Heading();
    Drag({100, 250, 400, 550});
    const float during = Heading();
    EXPECT_NE(during, before) << "the drag orbits the camera";
    Settle(0.3f);
    EXPECT_NE(Heading(), during) << "a finger held still after a drag keeps the orbit going";
    Lift(550);
    const float lifted = Heading();
    Settle(0.3f);
    EXPECT_EQ(Heading(), lifted) << "lifting the finger stops it";

    Q::HomeCommands::BackToMain();
    Settle(1.5f);
    EXPECT_FALSE(Home()->isIspectMode);
    EXPECT_EQ(Root()->currentPanel, Q::PANEL::Main);
    EXPECT_FALSE(Q::HomeScene()->freeLookCamera->gameObject().activeSelf());
    EXPECT_TRUE(Shown("StartButton"));
}

TEST_F(Inspect, TheCameraAxesGoWithTheTouchSurface) {
    auto* touch = engine::FindObjectOfType<TouchInputHome>();
    ASSERT_TRUE(touch);
    {
        engine::LogCapture log;
        engine::AxisProvider::GetAxis("Trigger");
        touch->isPress = true;
        Home()->isIspectMode = true;
        engine::AxisProvider::GetAxis("Trigger");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Input <Trigger> not recognyzed."));
    }
    engine::Destroy(touch);
    Settle(0.1f);
    engine::LogCapture log;
    engine::AxisProvider::GetAxis("Trigger");
    EXPECT_FALSE(log.Contains("not recognyzed")) << "the default axes are back";
}

}  // namespace
}  // namespace content_test
