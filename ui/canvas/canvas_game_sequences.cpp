// The HUD's timed sequences: the stunt queue and the live drift, the finish and fail screens, the
// tutorial, climb, highway and invitation countdowns, the restart-at-checkpoint offer and the hunting
// points. All wait in game time and end with the HUD.
#include <algorithm>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/camera/vehicle_camera_setting.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/level_records.h"
#include "gameplay/links/ads_manager_link.h"
#include "gameplay/links/allowed_interstitial.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/game_object.h"
#include "platform/core/owner_bound.h"
#include "platform/core/scene.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "ui/canvas/canvas_game.h"
#include "ui/popup/popup_names.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// Seconds for one queued stunt: the money flies at 0.5, is paid at 2, closing starts at 3, and the
// next stunt may show at 3.3.
constexpr float kStuntPayDelay = 0.5f, kStuntPayWait = 1.5f, kStuntHold = 1, kStuntClose = 0.3f;
constexpr float kDriftPayWait = 2;
constexpr float kInviteCountDown = 10;
// Seconds the restart image takes to drain from full to empty.
constexpr float kRestartOffer = 7.5f;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.get()) shown->SetText(std::move(text));
}

void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (engine::Animator* anim = animator.get()) anim->SetTrigger(name);
}

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* fill = image.get()) fill->SetFillAmount(amount);
}

// A missing image reads as empty, so a countdown that loops while its image is above zero ends at
// once instead of running forever.
float Fill(const engine::Ref<engine::Image>& image) {
    const engine::Image* fill = image.get();
    return fill ? fill->fillAmount() : 0.0f;
}

// Null when there is no car or the object is of another type, so callers check it. It is looked up
// afresh on each call rather than kept across a wait.
VehicleStuntDetect* Car() { return dynamic_cast<VehicleStuntDetect*>(GameManager::Instance()->vehicleStuntDetect.get()); }

std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace

// Stunt queue.

void CanvasGame::ShowStunt(const StuntString& stunt) {
    // One display runs at a time. A stunt arriving meanwhile only joins the queue, and the running
    // display picks it up when it closes.
    stuntQueue.push_back(stunt);
    if (!isShowingStuntUIValue) ShowSuntUI();
}

// Shows the front stunt and hands it to CheckQueue, which pays it and then calls back here while
// the queue has more. The flag is raised first, so a stunt reported meanwhile is queued rather
// than drawn over this one.
void CanvasGame::ShowSuntUI() {
    if (stuntQueue.empty()) return;
    isShowingStuntUIValue = true;
    StuntString next = std::move(stuntQueue.front());
    stuntQueue.pop_front();
    SetText(stuntText, next.stuntName);
    SetText(distanceText, next.distance);
    SetText(moneyStuntText, std::string("+").append(engine::text::Int(next.money)));
    if (engine::CanvasGroup* holder = stuntHolderCanvasGroup.get()) holder->SetAlpha(1);
    Trigger(stuntNameAnim, "Show");
    Trigger(moneyAnim, "Show");
    StartCoroutine(CheckQueue(std::move(next)));
}

// Only the visual part of a payment: the callers add the money themselves after a wait that gives
// the icons time to fly.
void CanvasGame::FlyMoney() {
    Trigger(moneyAnim, "MoneyIconScale");
    if (engine::Transform* from = moneyStuntIcon.get()) GUIManager::Instance()->SpawnMoneyParticleEffect(*from, totalMoneyIcon.get());
}

// The stunt is taken by value because the routine outlives its caller and still needs the amount
// after the waits.
engine::Routine CanvasGame::CheckQueue(StuntString stunt) {
    co_await engine::Seconds(kStuntPayDelay);
    FlyMoney();
    co_await engine::Seconds(kStuntPayWait);
    MoneyAdd(stunt.money);
    onStuntShown(stunt);
    co_await engine::Seconds(kStuntHold);
    Trigger(stuntNameAnim, "Close");
    Trigger(moneyAnim, "Close");
    co_await engine::Seconds(kStuntClose);
    // Lowered only after the closing animation has had its time. With an empty queue this is what
    // lets the next ShowStunt start a display itself.
    isShowingStuntUIValue = false;
    if (!stuntQueue.empty()) ShowSuntUI();
}

// A drift arriving during another display stays queued and is later shown by ShowSuntUI, with the
// distance and money it was queued with instead of live figures.
void CanvasGame::ShowDriftStunt(const StuntString& stunt) {
    stuntQueue.push_back(stunt);
    if (!isShowingStuntUIValue) ShowDriftSuntUI();
}

// The queue must hold an entry, since front() on an empty one is undefined; ShowDriftStunt has
// just pushed it. Only the entry's name is used here, because CheckQueueDrift fills in distance
// and money from the car.
void CanvasGame::ShowDriftSuntUI() {
    isShowingStuntUIValue = true;
    isSHowingDriftStuntUIValue = true;
    StuntString next = std::move(stuntQueue.front());
    stuntQueue.pop_front();
    SetText(stuntText, next.stuntName);
    if (engine::CanvasGroup* holder = stuntHolderCanvasGroup.get()) holder->SetAlpha(1);
    Trigger(stuntNameAnim, "Show");
    Trigger(moneyAnim, "Show");
    StartCoroutine(CheckQueueDrift());
}

// Follows the car frame by frame until it stops drifting or is gone, then pays the last total it
// showed. The car is fetched again each frame, so no pointer to it is held across a wait.
engine::Routine CanvasGame::CheckQueueDrift() {
    int total = 0;
    float metres = 0;
    while (true) {
        VehicleStuntDetect* car = Car();
        if (!car || !car->drifting) break;
        metres = car->driftDist;
        // The distance becomes a whole number before the rate is applied, so pay grows in steps
        // while the label shows two decimals. The product is taken in double and then saturated,
        // so a huge drift cannot overflow the int.
        total = SaturatingInt(static_cast<double>(SaturatingInt(metres)) * kDriftMoneyPerMetre);
        SetText(distanceText, engine::text::Format(metres, "0.00") + "m");
        SetText(moneyStuntText, std::string("+").append(engine::text::Int(total)));
        co_await engine::NextFrame{};
    }
    // Without its elements the display stops here, unpaid, and keeps later stunts waiting.
    if (!moneyAnim || !moneyStuntIcon || !totalMoneyIcon || !totalMoneyText || !stuntNameAnim) co_return;
    FlyMoney();
    co_await engine::Seconds(kDriftPayWait);
    MoneyAdd(total);
    // Listeners get a stunt built from the final distance and total, not the entry that was
    // queued.
    onStuntShown(StuntString("DRIFT", engine::text::Format(metres, "0.00") + "m", total));
    co_await engine::Seconds(kStuntHold);
    Trigger(stuntNameAnim, "Close");
    Trigger(moneyAnim, "Close");
    co_await engine::Seconds(kStuntClose);
    // Both flags fall together, and whatever queued up during the drift continues through the
    // ordinary display.
    isShowingStuntUIValue = false;
    isSHowingDriftStuntUIValue = false;
    if (!stuntQueue.empty()) ShowSuntUI();
}

// Finish and fail.

void CanvasGame::LevelEndInterstitial(const std::string& placement) { ShowAllowedInterstitial(placement); }

// Only a Highway win is logged here; MegaStunt, JumpChalenge and hunting wins are logged in
// LevelReward::OnEnable.
void CanvasGame::ShowFinish() {
    if (GameManager::Instance()->gameMode == GAMEMODE::Highway)
        QuavHelper::LogFB("Level_Win_Highway", "Level", ActiveSceneName());
    StartCoroutine(IShowFinish());
}

// The interstitial is requested 2 seconds in, and the finish popup follows half a second later.
engine::Routine CanvasGame::IShowFinish() {
    ShowInitGameGUI(false, false);
    co_await engine::Seconds(2);
    LevelEndInterstitial("ad_interstitial_finishlevel");
    co_await engine::Seconds(0.5f);
    Popup(true, PopupGame::FinishLevel);
    if (Base::Ads::IAdsManager* ads = AdsManagerInstance()) ads->ShowMrec();
    co_await engine::Seconds(1.5f);
}

// The mode's name is part of the event name, so each mode's failures are counted apart.
void CanvasGame::ShowFailed() {
    QuavHelper::LogFB("Level_Fail_" + Base::EnumName(GameManager::Instance()->gameMode), "Level", ActiveSceneName());
    StartCoroutine(IShowFailed());
}

// Counted from the start, CharacterFail is up from 2.5 to 5.5 seconds, FailedLevel opens at 6 and
// FailedButton at 6.25.
engine::Routine CanvasGame::IShowFailed() {
    ShowInitGameGUI(false, false);
    co_await engine::Seconds(2);
    LevelEndInterstitial("ad_interstitial_faillevel");
    co_await engine::Seconds(0.5f);
    if (Base::Ads::IAdsManager* ads = AdsManagerInstance()) ads->ShowMrec();
    Popup(true, PopupGame::CharacterFail);
    co_await engine::Seconds(3);
    Popup(false, PopupGame::CharacterFail);
    co_await engine::Seconds(0.5f);
    Popup(true, PopupGame::FailedLevel);
    co_await engine::Seconds(0.25f);
    Popup(true, PopupGame::FailedButton);
    co_await engine::Seconds(1.5f);
}

// Closes in the reverse of the opening order, the button before the panel behind it, with a pause
// after each.
engine::Routine CanvasGame::ICloseFailed() {
    if (Base::Ads::IAdsManager* ads = AdsManagerInstance()) ads->HideMrec();
    Popup(false, PopupGame::FailedButton);
    co_await engine::Seconds(0.25f);
    Popup(false, PopupGame::FailedLevel);
    co_await engine::Seconds(0.25f);
}

// Countdowns.

engine::Routine CanvasGame::ICountDown(float start, engine::Ref<engine::Text> label, std::function<void()> onEnd) {
    float t = start;
    // A start of zero or less skips the loop, so onEnd runs without any wait and the label keeps
    // its text.
    while (t > 0) {
        t -= engine::Time::smoothDeltaTime();
        // The last step usually passes zero, for example 0.01 minus 0.016, and the clamp makes the
        // label read 0:00 rather than a negative time. A value of 75 reads 1:15.
        SetText(label, engine::text::TimeSpanFormat(std::max(t, 0.0f), "m\\:ss"));
        // No wait once time is up, so onEnd runs in the same frame that shows 0:00.
        if (t > 0) co_await engine::NextFrame{};
    }
    onEnd();
}

void CanvasGame::StartTimeTutorial() {
    // A repeated call leaves the running countdown alone instead of giving the player fresh time.
    if (tutorialCour_.IsRunning()) return;
    tutorialCour_ = StartCoroutine(ICountDown(GameDatas::TutorialTime(), textTimeTutorial, [this] { FinishTutorial(); }));
}

void CanvasGame::StartTimeClimb() {
    // Unlike the tutorial and highway timers, a new climb replaces the running countdown, so the
    // old one cannot end the new climb early.
    StopCoroutine(timeCour);
    timeCour = StartCoroutine(ICountDown(GameManager::Instance()->currentTimeClimb, textTimeClimb, [] {
        GameManager* flow = GameManager::Instance();
        if (GameSceneData* freeRoam = flow->gameSceneData.get()) freeRoam->ResetCheckPoints();
        flow->SwitchGameMode(GAMEMODE::FreeRoam);
    }));
}

void CanvasGame::StartCountTimeHighway() {
    if (highwayCour_.IsRunning()) return;
    const LevelRequire* record = LevelRecords::Current(GAMEMODE::Highway);
    // Without a level record the time is 0, and the countdown goes straight to its end callback.
    highwayCour_ = StartCoroutine(ICountDown(record ? record->time : 0, textTimeHighway, [this] {
        VehicleStuntDetect* car = Car();
        // Time running out changes nothing once the car has finished or failed, so one run cannot
        // show two end screens.
        if (!car || car->isShowingFinish || car->isShowingFailed) return;
        // Marked failed first, so the car's own finish or fail checks stay quiet from here on.
        car->isShowingFailed = true;
        ShowFailed();
    }));
}

void CanvasGame::FinishTutorial() {
    // The flag makes the ending run once, whether the timer or another caller gets here first.
    if (isFinishTutorial) return;
    QuavHelper::LogEvent("screen_finish_tutorial");
    ShowInitGameGUI(false, false);
    isFinishTutorial = true;
    if (VehicleCameraSetting* camera = GameManager::Instance()->currentCameraSetting.get()) camera->SetNullTarget();
    GameManager::Instance()->DelayFucn(*this, 2, [] { Popup(true, PopupGame::ClaimTutorial); });
}

engine::Routine CanvasGame::IInviteChallengeCountDown(float time) {
    float cur = time;
    SetFill(inviteLoadImage, 1);
    if (engine::Text* label = inviteChallengeTextCountdown.get()) label->gameObject().SetActive(true);
    if (engine::Text* label = totalLevelInviteChallengeText.get()) label->gameObject().SetActive(false);
    // The image's fill is the real clock, and cur only feeds the label. With a time of 10 and
    // frames of 0.02 seconds, each frame takes 0.002 off the fill, about 500 frames in all. A time
    // of zero or less takes off the whole fill in one frame, which also avoids dividing by zero.
    while (Fill(inviteLoadImage) > 0) {
        const float dt = engine::Time::deltaTime();
        cur -= dt;
        // The cast drops the fraction, so 9.98 reads 9S and the last second reads 0S.
        SetText(inviteChallengeTextCountdown, "AD WILL BE SHOWN IN " + engine::text::Int(static_cast<int>(cur)) + "S");
        SetFill(inviteLoadImage, Fill(inviteLoadImage) - (time > 0 ? dt / time : 1));
        co_await engine::NextFrame{};
    }
}

// Restart at a climb checkpoint.

void CanvasGame::RestartCheckPointCountDown() { restartCour = StartCoroutine(IRestartCheckPoint()); }

// Letting this run to its end gives up the climb. StopCourCheckPoint has to be called earlier to
// keep it.
engine::Routine CanvasGame::IRestartCheckPoint() {
    Popup(true, PopupGame::FailedClimb);
    co_await engine::Seconds(0.5f);
    SetFill(restartCheckPointImage, 1);
    while (Fill(restartCheckPointImage) > 0) {
        // A frame of 0.03 seconds takes 0.004 off the fill, about 250 frames in all.
        SetFill(restartCheckPointImage, Fill(restartCheckPointImage) - engine::Time::deltaTime() / kRestartOffer);
        co_await engine::NextFrame{};
    }
    Popup(false, PopupGame::FailedClimb);
    co_await engine::Seconds(0.5f);
    EndClimbOffer();
}

// Shared by the offer running out and by CloseRestartCheckPoint, so both leave the same state
// behind.
void CanvasGame::EndClimbOffer() {
    GameManager* flow = GameManager::Instance();
    flow->SwitchGameMode(GAMEMODE::FreeRoam);
    if (GameSceneData* freeRoam = flow->gameSceneData.get()) {
        freeRoam->ResetCheckPoints();
        freeRoam->isShowingRestartCheckPoint = false;
    }
}

// Stops the countdown only: the popup stays open and the game mode is unchanged.
void CanvasGame::StopCourCheckPoint() { StopCoroutine(restartCour); }

void CanvasGame::CloseRestartCheckPoint() {
    // Stopped first, otherwise the countdown would later close the popup and end the climb a
    // second time.
    StopCourCheckPoint();
    Popup(false, PopupGame::FailedClimb);
    EndClimbOffer();
}

// Hunting points.

void CanvasGame::UpdateTextPointHuntingMode(int point) {
    GameManager* flow = GameManager::Instance();
    const int target = flow->currentLevelRequire.point;
    // Points already above the target mean there is nothing left to count.
    if (target < flow->huntingModePoint) return;
    // Reaching the target or passing it wins: a target that is not a multiple of 100 is still won.
    if (flow->huntingModePoint + point >= target && target > 0 && point > 0) {
        // The winning points are not stored: with 200 points and a target of 250, a hit worth 100
        // ends the mode while the total stays at 200.
        if (IFreeRoamChallenges* freeRoam = flow->freeRoamChallenges()) freeRoam->EndHuntingMode(true);
        return;
    }
    // A negative point is a penalty and stops at zero: 50 with -100 gives 0.
    flow->huntingModePoint = std::max(0, flow->huntingModePoint + point);
    ShakePinatasEffect();
    SetText(textTotalPointHuntingMode,
            engine::text::Int(flow->huntingModePoint) + "/" + engine::text::Int(target) + " PTS");
    // A target of 0 shows an empty bar instead of dividing by zero; 150 of 600 fills a quarter.
    SetFill(fillImageHuntingMode,
            target == 0 ? 0.0f : std::clamp(static_cast<float>(flow->huntingModePoint) / target, 0.0f, 1.0f));
}

}  // namespace QuavGame::Ultilities
