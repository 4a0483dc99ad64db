/*
 * Carries out the HUD's display requests by writing labels, images, animator triggers and popups.
 * The money total follows the flow manager's event from Awake to OnDestroy, while the nitro
 * display follows its own event only while the canvas is enabled. Popup groups are opened and
 * closed by name through one helper, and ShowInitGameGUI picks which of them belong to the current
 * game mode. Widget references are checked at each use, so a layout that lacks a widget just skips
 * that part.
 */
#include "ui/canvas/canvas_game.h"

#include <algorithm>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_records.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/flow/jump_challenge_game_mode.h"
#include "gameplay/vehicle/stunt_lines.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_tweens.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.get()) shown->SetText(std::move(text));
}

void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (engine::Animator* anim = animator.get()) anim->SetTrigger(name);
}

}  // namespace

// The base fits the scaler first. flow_ is set here and the enable, disable and destroy steps all
// go through it, so it has to be filled before they run. The money label is written once by hand
// because the subscription reports only later changes.
void CanvasGame::Awake() {
    CanvasBase::Awake();
    UpdateTotalMoneyUI();
    flow_ = GameManager::Instance();
    moneyChanged_ = flow_->OnMoneyChanged.Subscribe(*this, [this] { UpdateTotalMoneyUI(); });
    if (engine::GameObject* hidden = panel.get()) hidden->SetActive(false);
    if (engine::CanvasGroup* stunts = stuntHolderCanvasGroup.get()) stunts->SetAlpha(0);
    canvasGroup = GetComponent<engine::CanvasGroup>();
    // Without native ads the buttons take the room the ad would have used.
    if (GameDatas::UseNative() != "false") return;
    // Reached only when the setting is exactly the text "false". Each group moves down by 100
    // local units, so y = 250 becomes 150; x is kept and z is set to 0. The shift is relative, so
    // running it twice would move the groups twice.
    for (const auto& group : buttonGroup)
        if (engine::RectTransform* rect = group.get()) {
            const engine::Vector3 at = rect->localPosition();
            rect->SetLocalPosition({at.x, at.y - kButtonGroupDrop, 0});
        }
}

void CanvasGame::OnEnable() {
    if (GameManager* flow = flow_.get())
        nitroChanged_ = flow->OnNitroChanged.Subscribe(*this, [this] { UpdateNitroText(); });
    // Changes made while the canvas was disabled were not heard, so the display catches up with
    // the stored count.
    UpdateNitroText();
}

// The flow singleton may be gone first (at shutdown): then there is nothing to leave.
void CanvasGame::OnDisable() {
    if (GameManager* flow = flow_.get()) flow->OnNitroChanged.Unsubscribe(nitroChanged_);
    nitroChanged_ = 0;
}

// The money subscription is left in place on disable, which keeps the total current while the HUD
// is off; it ends here.
void CanvasGame::OnDestroy() {
    if (GameManager* flow = flow_.get()) flow->OnMoneyChanged.Unsubscribe(moneyChanged_);
    moneyChanged_ = 0;
}

void CanvasGame::Popup(bool show, const std::string& name) {
    const PopupHandle popups = PopupManager::Popup();
    if (show) {
        popups.ShowPopup(name);
    } else {
        popups.ClosePopup(name);
    }
}

void CanvasGame::CloseGamePopupIgnoreTimeScale(const std::string& popupName) {
    PopupManager::Popup().ClosePopupIgnoreTimeScale(popupName);
}

// The countdown runs as a coroutine of this canvas. Its handle is not kept here, so the caller
// must hold it to be able to stop it.
engine::RoutineHandle CanvasGame::RunInviteChallengeCountDown(float time) {
    return StartCoroutine(IInviteChallengeCountDown(time));
}

void CanvasGame::UpdateTotalMoneyUI() { SetText(totalMoneyText, engine::text::Int(GameDatas::Money())); }

// The argument is the amount to add, despite its name. The label is not written here; that is left
// to the subscription made in Awake.
void CanvasGame::MoneyAdd(int totalMoney) {
    Trigger(totalMoneyAnim, "Scale");
    GameManager* flow = GameManager::Instance();
    // The sum is formed in double, so 2147483000 plus 1000 reaches SaturatingInt as 2147484000
    // instead of overflowing an int.
    flow->SetMoney(SaturatingInt(static_cast<double>(flow->Money()) + totalMoney));
}

// A count of 3 shows "x3" and hides the ad icons; a count of 0 empties the labels and shows the
// icons instead.
void CanvasGame::UpdateNitroText() {
    const int count = GameDatas::Nitro();
    const std::string shown = count != 0 ? std::string("x").append(engine::text::Int(count)) : std::string();
    for (const auto& label : nitroTexts) SetText(label, shown);
    for (const auto& icon : adsNitroIcon)
        if (engine::GameObject* object = icon.get()) object->SetActive(count == 0);
}

void CanvasGame::CircleNitro(float from, float to, float time) {
    for (const auto& fill : fillNitroImage) {
        engine::Image* image = fill.get();
        if (!image) continue;
        // The tween is given only its end value, so the start has to be put on the image first.
        image->SetFillAmount(from);
        engine::UiTweens::Fill(*image, to, time);
    }
}

void CanvasGame::FadeNitro(bool fade) {
    // Writes the whole colour, so any tint on the image is replaced by white at half or full
    // opacity.
    if (engine::Image* image = nitroImage.get()) image->SetColor({1, 1, 1, fade ? 0.5f : 1.0f});
}

// The distance is printed as given, with two decimals and no conversion: 2.5 becomes "2.50km".
void CanvasGame::UpdateTextTotalDistance(float distance) {
    SetText(textTotalDistance, engine::text::Format(distance, "0.00") + "km");
}

// The percentage drops its fraction, so 0.256 reads 25%, and it is not clamped: 1.5 reads 150%.
// Only the colour uses the clamped value, which keeps its channels between 0 and 1; 0.25 gives red
// 0.75 and green 0.25.
void CanvasGame::UpdateDamageHighway(float value) {
    SetText(textDamage, "DAMAGE " + engine::text::Int(static_cast<int>(value * 100)) + "%");
    const float c = std::clamp(value, 0.0f, 1.0f);
    if (engine::Image* image = imageDamageHighway.get()) image->SetColor({1 - c, c, 0, 1});
}

void CanvasGame::ZoomFixButton(bool show) { Trigger(zoomFixButton, show ? "Zoom" : "Out"); }

void CanvasGame::ResetDamageVisual() {
    if (DamageIndicator* widget = damageIndicator.get()) widget->ResetVisual();
}

void CanvasGame::ChangeSpriteMode(GAMEMODE gamemode) {
    engine::Image* image = inviteImage.get();
    if (!image) return;
    switch (gamemode) {
        case GAMEMODE::JumpChalenge: image->SetSprite(jumpModeSprite); break;
        case GAMEMODE::MegaStunt: image->SetSprite(megaRampModeSprite); break;
        case GAMEMODE::Hunting: image->SetSprite(hutingModeSprite); break;
        // Other modes have no invitation picture, and the image keeps the one it had.
        default: break;
    }
}

void CanvasGame::SetTextInviteChallenge(const std::string& challengText, const std::string& totalLevelText) {
    SetText(inviteChallengeText, challengText);
    SetText(totalLevelInviteChallengeText, totalLevelText);
}

void CanvasGame::SetEnteringText(const std::string& text) { SetText(enteringText, text); }

void CanvasGame::ShowEnteringModeUIChose(bool show) { Trigger(enteringModeAnim, show ? "Show" : "Close"); }

// The total comes from the current jump level, as in "2/5"; without such a level it reads 0.
void CanvasGame::ShowTextAnim(int count) {
    const JumpChallengeGameMode* level = GameManager::Instance()->jumpChallengeGameMode.get();
    SetText(textPass, engine::text::Int(count) + "/" + engine::text::Int(level ? level->totalContainer : 0));
    Trigger(textPassAnim, "Show");
}

void CanvasGame::UpdateTextMoneyTutorial(int money, int max) {
    // Kept for currentMoneyTutorialCount. The maximum is only printed, and maxMoneyTutorial is not
    // changed here.
    currentMoneyTutorial = money;
    SetText(textMoneyTutorial, engine::text::Int(money) + "/" + engine::text::Int(max));
}

void CanvasGame::UpdateFillClimb(float percent) {
    if (engine::Image* fill = fillClimbMode.get()) fill->SetFillAmount(percent);
}

void CanvasGame::UpdateTimeHuntingMode(float time) {
    // Minutes are not padded but seconds are: 65 seconds reads "1:05".
    SetText(textTimeHuntingMode, engine::text::TimeSpanFormat(time, "m\\:ss"));
}

// Starts a new target: 500 shows "0/500 PTS" with an empty bar.
void CanvasGame::ResetFillImageHuntingModePoint(int point) {
    SetText(textTotalPointHuntingMode, "0/" + engine::text::Int(point) + " PTS");
    if (engine::Image* fill = fillImageHuntingMode.get()) fill->SetFillAmount(0);
}

// The count is a zero-based index into the list of distance unlocks. The range is tested before
// the cast to size_t, since a negative value would turn into a huge index, and a null entry is
// refused as well.
void CanvasGame::SetVehicleUnlockText(int count) {
    const auto& sorted = DataManager::Instance()->sortedVehicleInfoKm;
    if (count < 0 || count >= static_cast<int>(sorted.size()) || !sorted[static_cast<size_t>(count)]) return;
    const VehicleUnlockInfo& info = *sorted[static_cast<size_t>(count)];
    if (engine::Image* icon = vehicleIconUnlockImage.get()) icon->SetSprite(info.kmUnlockImage);
    // The same figure stands on both sides, so an unlock at 5 km reads as completed, "5/5 km".
    const std::string km = engine::text::Float(info.km);
    SetText(textKmDistanceUnlock, km + "/" + km + " km");
}

void CanvasGame::ShakePinatasEffect() { Trigger(pinatasShakeAnim, "Shake"); }
void CanvasGame::PlayFlashEffect() { Trigger(flasEffect, "Flash"); }
void CanvasGame::PlayPinkFlashEffect() { Trigger(pinkFlash, "Flash"); }
void CanvasGame::PlayStartHuntingModeAnim() { Trigger(startingHuntingModeAnim, "Start"); }

void CanvasGame::PlayCheckPointTextEffect() {
    engine::Animator* effect = checkPointTextEffect.get();
    if (!effect) return;
    // The hide routine leaves the object inactive, so it is switched on before the trigger is set.
    effect->gameObject().SetActive(true);
    effect->SetTrigger("TextEffect");
    // Without this stop, a second call 1.0 s after the first would be hidden by the old timer only
    // 0.5 s later. With it, the text stays until 2.5 s after the first call.
    StopCoroutine(iDDD);
    iDDD = StartCoroutine(IHideCheckPointText());
}

engine::Routine CanvasGame::IHideCheckPointText() {
    co_await engine::Seconds(kCheckPointTextSeconds);
    // The reference is read after the wait, because the text may have gone in the meantime.
    if (engine::Animator* effect = checkPointTextEffect.get()) effect->gameObject().SetActive(false);
}

void CanvasGame::ShowTopLeftGroup(bool show) {
    // The minimap belongs to the free-roam scene's data, so it is left out when there is none.
    if (GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get()) freeRoam->ShowMiniMap(show);
    for (const auto& widget : topLeftGroup)
        if (engine::CanvasGroup* group = widget.get()) engine::UiTweens::Fade(*group, show ? 1.0f : 0.0f, kTopLeftFade);
}

bool CanvasGame::IsCanvas() const {
    const engine::CanvasGroup* group = canvasGroup.get();
    // The exact comparison works because ShowCanvasGame writes exactly 1 or 0. A partly faded HUD,
    // or one without a group, counts as not shown.
    return group && group->alpha() == 1;
}

// Only the opacity changes. The object stays active, so its coroutines and subscriptions go on,
// and pointer handling is set separately by BlockCanvas.
void CanvasGame::ShowCanvasGame(bool show) {
    if (GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get()) freeRoam->ShowMiniMapWithoutFade(show);
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(show ? 1.0f : 0.0f);
}

void CanvasGame::BlockCanvas(bool block) {
    // The flag is copied without inversion, so false is the value that stops the group from
    // catching pointer rays.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = block;
}

void CanvasGame::ShowVehicleCrashFis(bool show) {
    // This flag is shared with ShowWarnineOneTire and is what isShowingWarningTire reports, so the
    // latest call to either method decides it.
    isShowingWarningTireValue = show;
    if (show) QuavHelper::LogFB("x_popup_crash_show", "Mission", Base::EnumName(GameManager::Instance()->gameMode));
    Popup(show, PopupGame::FixVehicle);
}

void CanvasGame::ShowWarnineOneTire(bool show) {
    isShowingWarningTireValue = show;
    Popup(show, PopupGame::WarningOneTire);
}

void CanvasGame::ShowHuntingModeUI(bool show) {
    // The scene's countdown flag is set together with the popup, so both change in the same call.
    if (GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get()) freeRoam->allowCountDownHuntingMode = show;
    Popup(show, PopupGame::HutingModeUI);
}

void CanvasGame::ShowCancleMission(bool show) {
    if (!show) {
        Popup(false, PopupGame::MissionCancle);
        return;
    }
    const GameSceneData* freeRoam = GameManager::Instance()->gameSceneData.get();
    auto notice = [this](const char* text, const std::shared_ptr<engine::Sprite>& icon) {
        SetText(textCancle, text);
        if (engine::Image* image = imageCancle.get()) image->SetSprite(icon);
    };
    // Without free-roam data the mode counts as FreeRoam and falls to the default. The popup still
    // opens then, with the text and icon it last had.
    switch (freeRoam ? freeRoam->inviteGamemode : GAMEMODE::FreeRoam) {
        case GAMEMODE::Hunting: notice("HUNTING CHALLENGE CANCLED!", hutingModeSprite); break;
        case GAMEMODE::MegaStunt: notice("MEGA RAMP CHALLENGE CANCLED!", megaRampModeSprite); break;
        case GAMEMODE::JumpChalenge: notice("JUMP CHALLENGE CANCLED!", jumpModeSprite); break;
        default: break;
    }
    Popup(true, PopupGame::MissionCancle);
}

// Closing switches both reward icons off, but showing switches neither on. The caller has to
// activate the icon that fits the reward.
void CanvasGame::ShowClaimReward(bool show) {
    if (!show) {
        if (engine::GameObject* money = iconRewardMoney.get()) money->SetActive(false);
        if (engine::GameObject* vehicle = iconRewardVehicle.get()) vehicle->SetActive(false);
    }
    Popup(show, PopupGame::ClaimTutorial);
}

void CanvasGame::ShowTextTutorial(bool show) { Popup(show, PopupGame::TutorialText); }
void CanvasGame::ShowTextCollectMoneyTutorial(bool show) { Popup(show, PopupGame::CollectMoneyText); }
void CanvasGame::ShowThreeText(bool show) { Popup(show, PopupGame::Three); }
void CanvasGame::ShowTwoText(bool show) { Popup(show, PopupGame::Two); }
void CanvasGame::ShowOneText(bool show) { Popup(show, PopupGame::One); }
void CanvasGame::ShowSkipButton(bool show) { Popup(show, PopupGame::SkipButton); }
void CanvasGame::ShowProgessClimb(bool show) { Popup(show, PopupGame::ClimbMode); }

// A pedal that is unset, gone or disabled is reported as null, so callers need only one test.
engine::vehicle::UIPedal* CanvasGame::gasPedal() const {
    engine::vehicle::UIPedal* pedal = gasButton.get();
    return pedal && pedal->isActiveAndEnabled() ? pedal : nullptr;
}

// The mode is read from the flow at the time of the call, for showing and hiding alike. Hide the
// layout before changing the mode: one shown in Highway and hidden after a switch to FreeRoam
// would leave the HighwayMode group open.
void CanvasGame::ShowInitGameGUI(bool show, bool init) {
    GameManager* flow = GameManager::Instance();
    const GAMEMODE mode = flow->gameMode;
    // These three modes share the level layout. Every other mode, Tutorial included, takes the
    // other branch.
    const bool level = mode == GAMEMODE::JumpChalenge || mode == GAMEMODE::MegaStunt || mode == GAMEMODE::Highway;
    GameSceneData* freeRoam = flow->gameSceneData.get();
    if (show) {
        // The panel switch comes before the popups and only on the first setup; later shows leave
        // the current panel as it is.
        if (init) GUIManager::Instance()->SwitchPanel(PANEL::Level);
        if (level) {
            Popup(true, mode == GAMEMODE::Highway ? PopupGame::HighwayMode : PopupGame::OnlyInGameMode);
            if (mode == GAMEMODE::Highway) StartCountTimeHighway();
            Popup(true, PopupGame::GameButtons);
        } else {
            Popup(true, PopupGame::GameButtons);
            if (mode == GAMEMODE::Tutorial) {
                Popup(true, PopupGame::TimeTutorial);
                StartTimeTutorial();
            } else {
                Popup(true, PopupGame::OnlyInFreeroam);
                if (freeRoam) freeRoam->ShowMiniMap(true);
            }
        }
        return;
    }
    // The scene closes its own unlock popup, and only if it is showing one.
    if (freeRoam && freeRoam->isShowingUnlockPopup) freeRoam->CloseVehicleUnlockPopup();
    Popup(false, PopupGame::GameButtons);
    if (level) {
        if (mode == GAMEMODE::Highway) Popup(false, PopupGame::HighwayMode);
        // Hiding covers more than showing opened: this group is closed for Highway too, and
        // TimeTutorial below is closed outside the tutorial as well.
        Popup(false, PopupGame::OnlyInGameMode);
    } else {
        Popup(false, PopupGame::OnlyInFreeroam);
        // Showing the tutorial layout does not turn the minimap on, so hiding it leaves the
        // minimap alone.
        if (freeRoam && mode != GAMEMODE::Tutorial) freeRoam->ShowMiniMap(false);
        Popup(false, PopupGame::TimeTutorial);
    }
}

void CanvasGame::ShowGamePopup(const std::string& popupName, bool show) { Popup(show, popupName); }

// Goes through gasPedal, so a control that was disabled while held down does not count as pressed.
bool CanvasGame::isPressingGasButton() const {
    const engine::vehicle::UIPedal* gas = gasPedal();
    return gas && gas->pressing;
}

}  // namespace QuavGame::Ultilities
