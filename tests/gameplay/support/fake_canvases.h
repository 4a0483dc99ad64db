/*
 * Stands in for three canvas interfaces at once, so one component can serve both the HUD and the
 * home side of a test. Most commands add a line of text to a single list, which keeps the order of
 * calls across all three interfaces; Count searches that list. Stunts and highway damage go to
 * lists of their own, a few setters keep just the latest value, and some methods do nothing.
 * Queries answer from public fields that the test fills in beforehand.
 */
#pragma once
// The HUD and the home canvas of the gameplay and content tests in one component that records every
// call and answers the HUD's flags as the test sets them.
#include <string>
#include <vector>

#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/links/canvas_game_link.h"
#include "gameplay/links/canvas_home_link.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "gameplay/types/stunt_string.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/vehicle/ui_pedal.h"

namespace gameplay_test {

namespace Q = QuavGame::Ultilities;

// Nothing here clears the records, so they grow for as long as the component lives. A test that
// wants to look at one stretch alone has to clear the lists or compare counts before and after.
class FakeCanvases : public engine::Behaviour, public Q::ICanvasGame, public Q::ICanvasHome, public Q::IFreeRoamHud {
public:
    // The invitation countdown's length in game seconds (the HUD's drains its fill over the time asked).
    float inviteCountDown = -1;
    // The first value is set by the test and also overwritten by UpdateTextMoneyTutorial; the
    // second changes only when the test sets it.
    int moneyTutorial = 0, maxMoneyTutorial = 0;
    float huntingTime = 0, climbFill = 0;
    std::string enteringText, inviteTitle, inviteLevels;

    engine::Ref<engine::vehicle::UIPedal> gas;
    bool pressingGasButton = false;
    bool warningTire = false;
    // The texts are what tests match on, so a change of wording in a method below breaks the tests
    // that look for it.
    std::vector<std::string> calls;
    std::vector<Q::StuntString> shown;
    // Not owned: the test keeps the object alive while the canvas may hand it out. Null until set.
    Q::ILevelReward* reward = nullptr;
    engine::Ref<Q::DamageIndicator> indicator;
    std::vector<float> highway;

    // Matches the whole text, argument included: after FadeNitro(true), "FadeNitro true" counts 1
    // and "FadeNitro" counts 0. Repeated calls each count, and a call never made gives 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    engine::vehicle::UIPedal* gasPedal() const override { return gas.get(); }
    bool isPressingGasButton() const override { return pressingGasButton; }
    bool isShowingWarningTire() const override { return warningTire; }
    // Both stunt flags are fixed at false, so code that waits for a stunt display to end never
    // waits here.
    bool isShowingStuntUI() const override { return false; }
    bool isSHowingDriftStuntUI() const override { return false; }
    void ShowInitGameGUI(bool show, bool) override { calls.push_back(show ? "ShowInitGameGUI true" : "ShowInitGameGUI false"); }
    void BlockCanvas(bool canTouch) override { calls.push_back(canTouch ? "BlockCanvas true" : "BlockCanvas false"); }
    // Keeps a copy of the whole stunt so that its content can be checked. It leaves no text in
    // `calls`, unlike ShowDriftStunt, which records only that it was called.
    void ShowStunt(const Q::StuntString& stunt) override { shown.push_back(stunt); }
    void ShowDriftStunt(const Q::StuntString&) override { calls.push_back("ShowDriftStunt"); }
    void ShowTextAnim(int count) override { calls.push_back("ShowTextAnim " + std::to_string(count)); }
    void ShowFinish() override { calls.push_back("ShowFinish"); }
    void ShowFailed() override { calls.push_back("ShowFailed"); }
    void UpdateTextTotalDistance(float) override {}
    void FinishTutorial() override { calls.push_back("FinishTutorial"); }
    void ShowProgessClimb(bool) override {}
    void RestartCheckPointCountDown() override { calls.push_back("RestartCheckPointCountDown"); }
    void FadeNitro(bool show) override { calls.push_back(show ? "FadeNitro true" : "FadeNitro false"); }
    void CircleNitro(float, float, float) override {}
    // The text begins with the action, not the method's name: "Show " or "Close ", then the popup.
    void ShowGamePopup(const std::string& name, bool show) override { calls.push_back((show ? "Show " : "Close ") + name); }
    void ResetFillImageHuntingModePoint(int point) override { calls.push_back("ResetHuntingPoints " + std::to_string(point)); }
    void PlayStartHuntingModeAnim() override { calls.push_back("PlayStartHuntingModeAnim"); }
    void ShowHuntingModeUI(bool show) override { calls.push_back(show ? "ShowHuntingModeUI true" : "ShowHuntingModeUI false"); }
    void UpdateTextPointHuntingMode(int point) override { calls.push_back("HuntingPoints " + std::to_string(point)); }
    void PlayFlashEffect() override { calls.push_back("PlayFlashEffect"); }
    void PlayPinkFlashEffect() override { calls.push_back("PlayPinkFlashEffect"); }
    // Ends without waiting, so a caller that waits for the closing is not held up by an animation.
    engine::Routine ICloseFailed() override {
        calls.push_back("ICloseFailed");
        co_return;
    }
    Q::ILevelReward* levelReward() const override { return reward; }
    void StartTimeTutorial() override { calls.push_back("StartTimeTutorial"); }
    void StartTimeClimb() override { calls.push_back("StartTimeClimb"); }
    void StartCountTimeHighway() override { calls.push_back("StartCountTimeHighway"); }
    // Finishes at once and leaves no record. The countdown that takes time is
    // RunInviteChallengeCountDown.
    engine::Routine IInviteChallengeCountDown(float) override { co_return; }
    void StopCourCheckPoint() override { calls.push_back("StopCourCheckPoint"); }
    void CloseRestartCheckPoint() override { calls.push_back("CloseRestartCheckPoint"); }
    void ShowVehicleCrashFis(bool show) override {
        calls.push_back(show ? "ShowVehicleCrashFis true" : "ShowVehicleCrashFis false");
    }
    Q::DamageIndicator* damageWidget() const override { return indicator.get(); }
    void ShowWarnineOneTire(bool show) override { calls.push_back(show ? "ShowWarnineOneTire true" : "ShowWarnineOneTire false"); }
    void ZoomFixButton(bool show) override { calls.push_back(show ? "ZoomFixButton true" : "ZoomFixButton false"); }
    void ResetDamageVisual() override { calls.push_back("ResetDamageVisual"); }
    void UpdateDamageHighway(float value) override { highway.push_back(value); }

    // The arguments are dropped, so a test can tell that the home screen was called for but not
    // whether it was to be shown or hidden.
    void ShowInitHomeGUI(bool) override { calls.push_back("ShowInitHomeGUI"); }
    void ShowGarageHomeGUI(bool, bool) override { calls.push_back("ShowGarageHomeGUI"); }
    void ShowCurrencyGUI(bool) override {}
    void ShowInfoMainGUI(bool) override {}
    void ShowDragPanel(bool) override {}
    void ShowStartGUI(bool) override {}

    // Writes the same text as ShowGamePopup does for a close, so the two ways of closing a popup
    // count as one.
    void CloseGamePopupIgnoreTimeScale(const std::string& name) override { calls.push_back("Close " + name); }
    void ChangeSpriteMode(Q::GAMEMODE mode) override { calls.push_back("ChangeSpriteMode " + Base::EnumName(mode)); }
    void SetTextInviteChallenge(const std::string& title, const std::string& levels) override {
        inviteTitle = title;
        inviteLevels = levels;
    }
    void SetEnteringText(const std::string& text) override { enteringText = text; }
    // The recorded text is shorter than the method's name, here and in several methods below;
    // tests must look for "Chose true", for example.
    void ShowEnteringModeUIChose(bool show) override { calls.push_back(show ? "Chose true" : "Chose false"); }
    void ShowCancleMission(bool) override {}
    engine::RoutineHandle RunInviteChallengeCountDown(float time) override {
        // A negative length, as at the start, means the time asked for. Asked for 10 s, it waits
        // 10 with -1 but 0.5 with 0.5, and 0 is a valid length too.
        const float wait = inviteCountDown >= 0 ? inviteCountDown : time;
        // The lambda is passed uncalled because its captures live in the lambda object, not in the
        // coroutine's frame, and `wait` is read once the coroutine runs. It is captured by value
        // since the local is gone by then.
        return StartCoroutine([wait]() -> engine::Routine { co_await engine::Seconds(wait); });
    }
    void UpdateTimeHuntingMode(float time) override { huntingTime = time; }
    void UpdateFillClimb(float percent) override { climbFill = percent; }
    void ShowSkipButton(bool show) override { calls.push_back(show ? "SkipButton true" : "SkipButton false"); }
    void PlayCheckPointTextEffect() override { calls.push_back("CheckPointText"); }
    void ShowTopLeftGroup(bool show) override { calls.push_back(show ? "TopLeft true" : "TopLeft false"); }
    void SetVehicleUnlockText(int count) override { calls.push_back("UnlockText " + std::to_string(count)); }
    int currentMoneyTutorialCount() const override { return moneyTutorial; }
    int maxMoneyTutorialCount() const override { return maxMoneyTutorial; }
    // Feeds currentMoneyTutorialCount, so the game reads back the sum it last showed. The second
    // argument is ignored and does not touch the maximum.
    void UpdateTextMoneyTutorial(int money, int) override { moneyTutorial = money; }
};

}  // namespace gameplay_test
