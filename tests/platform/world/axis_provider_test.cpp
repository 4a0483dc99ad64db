#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/world/axis_provider.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Axes : public testing_support::TestWorld {};

class TouchSurface : public Behaviour {};

TEST_F(Axes, MouseAxesAreThisFramesPointerDrag) {
    Input::InjectPointer(0, PointerPhase::Began, {200, 200});
    Frames(1);
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 0.0f);  // going down is no drag
    Input::InjectPointer(0, PointerPhase::Moved, {230, 190});
    Input::InjectPointer(0, PointerPhase::Moved, {240, 195});
    Frames(1);
    EXPECT_FLOAT_EQ(AxisProvider::GetAxis("Mouse X"), 40 * AxisProvider::kAxisPerPixel);
    EXPECT_FLOAT_EQ(AxisProvider::GetAxis("Mouse Y"), -5 * AxisProvider::kAxisPerPixel);
    Frames(1);
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(AxisProvider::GetAxis("Mouse Y"), 0.0f);
}

TEST_F(Axes, OtherNamesReadTheInputAxes) {
    Input::InjectAxis("Horizontal", 0.5f);
    Frames(1);
    EXPECT_EQ(AxisProvider::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(AxisProvider::GetAxis("Unknown"), 0.0f);
}

TEST_F(Axes, AnInstalledSourceReplacesTheDefaultUntilReset) {
    std::string asked;
    AxisProvider::SetSource([&](const std::string& name) {
        asked = name;
        return 0.25f;
    });
    EXPECT_EQ(AxisProvider::GetAxis("Mouse Y"), 0.25f);
    EXPECT_EQ(asked, "Mouse Y");
    AxisProvider::SetSource([](const std::string&) { return -1.0f; });
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), -1.0f);
    AxisProvider::ResetSource();
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 0.0f);
}

TEST_F(Axes, ASourceWhoseOwnerIsDestroyedIsDropped) {
    auto* surface = GameObject::Create("touch")->AddComponent<TouchSurface>();
    int calls = 0;
    AxisProvider::SetSource(*surface, [&calls](const std::string&) {
        ++calls;
        return 2.0f;
    });
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 2.0f);
    Destroy(&surface->gameObject());
    Frames(1);
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Axes, EachEngineStartsWithTheDefaultSource) {
    AxisProvider::SetSource([](const std::string&) { return 9.0f; });
    {
        Engine other;  // the current engine while it lives
        EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 0.0f);
    }
    EXPECT_EQ(AxisProvider::GetAxis("Mouse X"), 9.0f);
}

}  // namespace
