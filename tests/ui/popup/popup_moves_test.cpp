#include <gtest/gtest.h>

#include "tests/ui/popup/popup_fixture.h"

namespace ui_test {
namespace {

using engine::Vector3;

class PopupMovesTest : public PopupTest {};

// Members are 200 x 80 at (10, 20) on a 1081 x 1921 screen: beyond the bottom or top edge is
// 40 + 960 + 100 = 1100, beyond the left or right edge 100 + 540 + 100 = 740. Safe-area members
// shift by H = 30, V = 40.
TEST_F(PopupMovesTest, EdgeMovesStartAndEndBeyondTheirEdgeShiftedByTheSafeArea) {
    Q::OverrideSafeAreaOffsetsForTests(Q::SafeAreaOffsets{30, 40});
    using M = Q::MOVEEFFECT;
    struct Case {
        M type;
        bool safe;
        Vector3 showFrom, showTo;    // where the show tween starts and ends
        Vector3 closeFrom, closeTo;  // and the close tween
    };
    const std::vector<Case> cases{
        {M::FromBelow, false, {10, -1100, 0}, {10, 20, 0}, {10, 20, 0}, {10, -1100, 0}},
        {M::FromBelow, true, {10, -1100, 0}, {40, 20, 0}, {40, 20, 0}, {40, -1100, 0}},
        {M::FromAbove, false, {10, 1100, 0}, {10, 20, 0}, {10, 20, 0}, {10, 1100, 0}},
        // The pre-placement lowered the target by V already; the tween lowers it once more.
        {M::FromAbove, true, {10, 1100, 0}, {40, -60, 0}, {40, -20, 0}, {40, 1100, 0}},
        {M::FromLeft, false, {-740, 20, 0}, {10, 20, 0}, {10, 20, 0}, {-740, 20, 0}},
        {M::FromLeft, true, {-740, -20, 0}, {40, -60, 0}, {40, -60, 0}, {-740, -60, 0}},
        {M::FromRight, false, {740, 20, 0}, {10, 20, 0}, {10, 20, 0}, {740, 20, 0}},
        {M::FromRight, true, {740, -20, 0}, {10, -60, 0}, {10, -60, 0}, {740, -60, 0}},
    };
    // Long linear moves: one frame in, the object is within a pixel of the start.
    constexpr float kLong = 1000;
    constexpr float kPixel = 1.5f;
    for (const Case& c : cases) {
        const std::string name = std::string(Base::EnumName(c.type)) + (c.safe ? " safe" : "");
        auto member = Member(name, {MoveStep(c.type, kLong)}, {MoveStep(c.type, kLong)});
        member->safeArea = c.safe ? Q::SAFREAREA::Yes : Q::SAFREAREA::No;
        Q::PopupGUI& popup = Gui(name, {member});
        popup.ShowPopup(name);
        Frames(2);
        ExpectNear(RectOf(*member).localPosition(), c.showFrom, kPixel, name + " show from");
        engine::Tweens::Kill(Q::kPopupTweenId, true);
        ExpectNear(RectOf(*member).localPosition(), c.showTo, 1e-3f, name + " show to");

        popup.ClosePopup(name);
        Frames(2);
        ExpectNear(RectOf(*member).localPosition(), c.closeFrom, kPixel, name + " close from");
        engine::Tweens::Kill(Q::kPopupTweenId, true);
        ExpectNear(RectOf(*member).localPosition(), c.closeTo, 1e-3f, name + " close to");
        engine::Destroy(&popup);  // ends its waits
        Frames(1);
    }
}

TEST_F(PopupMovesTest, ACustomMoveGoesToItsTargetAndKeepingThePlaceSkipsThePrePlacement) {
    Q::Settings custom = MoveStep(Q::MOVEEFFECT::Custom, 0.2f);
    custom.moveTo = {70, 80};
    auto moved = Member("Custom", {custom});
    auto kept = Member("Kept", {MoveStep(Q::MOVEEFFECT::FromBelow, 1000)});
    kept->keepPosAtInit = Q::KEEPPOSATINIT::Yes;
    Gui("Group", {moved, kept});
    gui->ShowPopup("Group");
    Frames(3);
    EXPECT_NEAR(RectOf(*kept).localPosition().y, -1100, 1.5f) << "the move itself still starts off screen";
    Run(0.3f);
    ExpectNear(RectOf(*moved).localPosition(), {70, 80, 0}, 1e-3f, "custom target");
}

// Every tween of a popup carries the id that blocks the buttons; a step starts one per set flag.
TEST_F(PopupMovesTest, EveryStepTweenCarriesThePopupTweenId) {
    Q::Settings rotate;
    rotate.type = Q::EFFECT::Rotate;
    rotate.rotateTo = {0, 0, 720};
    rotate.timeRotate = 1;
    Q::Settings shake;
    shake.type = Q::EFFECT::Shake;
    shake.shakePosition = shake.shakeRotation = shake.shakeScale = true;
    shake.shakeStrength = 5;
    shake.timeShake = 1;
    Q::Settings punch;
    punch.type = Q::EFFECT::Punch;
    punch.punchPostion = punch.punchScale = true;
    punch.punchTo = {0.2f, 0.2f};
    punch.timePunch = 1;
    struct Case {
        const char* name;
        Q::Settings step;
        int tweens;
    };
    const std::vector<Case> cases{
        {"move", MoveStep(Q::MOVEEFFECT::FromLeft, 1), 1},
        {"rotate", rotate, 1},
        {"scale", ScaleStep({0, 0}, {1, 1}, 1), 1},
        {"shake, three flags", shake, 3},
        {"punch, two flags", punch, 2},
        {"fade", FadeStep(1, 1), 1},
        {"nothing", NothingStep(), 0},
    };
    for (const Case& c : cases) {
        for (bool realTime : {false, true}) {
            auto member = Member(c.name, {c.step});
            Q::PopupGUI& popup = Gui(c.name, {member});
            realTime ? popup.ShowPopupIgnoreTimeScale(c.name) : popup.ShowPopup(c.name);
            Frames(2);
            EXPECT_EQ(engine::Tweens::PlayingCount(Q::kPopupTweenId), c.tweens) << c.name;
            // Every tween of the member is one of those: none without the id.
            const int all = engine::Tweens::KillTarget(RectOf(*member)) +
                            engine::Tweens::KillTarget(*member->popupObject->GetComponent<engine::CanvasGroup>());
            EXPECT_EQ(all, c.tweens) << c.name;
            EXPECT_EQ(engine::Tweens::PlayingCount(Q::kPopupTweenId), 0) << c.name;
        }
    }
}

TEST_F(PopupMovesTest, ARotationTurnsThroughTheWholeAngle) {
    Q::Settings rotate;
    rotate.type = Q::EFFECT::Rotate;
    rotate.rotateTo = {0, 0, 450};
    rotate.timeRotate = 1;
    rotate.easeRotate = engine::Ease::Linear;
    auto member = Member("Spin", {rotate});
    Gui("Spin", {member});
    gui->ShowPopup("Spin");
    Frames(1);
    Run(0.5f);
    // Half way through 450 degrees is 225, not the short way to 90.
    EXPECT_NEAR(RectOf(*member).localEulerAngles().z, 225, 10);
}

}  // namespace
}  // namespace ui_test
