#pragma once
// The HUD of the game scenes: money, nitro, distance, damage, challenge invitations, hunting points,
// tutorial captions and the per-mode layout of its popup groups. The driving controls and the
// command buttons sit in its "GameButtons" group.
#include <deque>
#include <string>
#include <vector>

#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/links/canvas_game_link.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "gameplay/links/level_reward_link.h"
#include "gameplay/links/link_ref.h"
#include "gameplay/types/game_enums.h"
#include "platform/anim/animator.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/vehicle/ui_pedal.h"
#include "ui/canvas/canvas_base.h"

namespace QuavGame::Ultilities {

class GameManager;

class CanvasGame : public CanvasBase, public ICanvasGame, public IFreeRoamHud {
public:
    static constexpr float kButtonGroupDrop = 100;
    static constexpr float kCheckPointTextSeconds = 1.5f;
    static constexpr float kTopLeftFade = 0.5f;

    // Whole HUD.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::RectTransform>> buttonGroup;
    std::vector<engine::Ref<engine::CanvasGroup>> topLeftGroup;
    // Money.
    engine::Ref<engine::Text> totalMoneyText;
    engine::Ref<engine::Animator> totalMoneyAnim;
    // Nitro.
    std::vector<engine::Ref<engine::Text>> nitroTexts;
    std::vector<engine::Ref<engine::GameObject>> adsNitroIcon;
    std::vector<engine::Ref<engine::Image>> fillNitroImage;
    engine::Ref<engine::Image> nitroImage;
    // Stunts: one shown at a time, the others wait in the queue; each pays while it is shown.
    engine::Ref<engine::Text> stuntText, distanceText, moneyStuntText;
    engine::Ref<engine::CanvasGroup> stuntHolderCanvasGroup;
    engine::Ref<engine::Animator> stuntNameAnim, moneyAnim;
    engine::Ref<engine::Transform> moneyStuntIcon, totalMoneyIcon;
    std::deque<StuntString> stuntQueue;
    bool isShowingStuntUIValue = false;
    bool isSHowingDriftStuntUIValue = false;
    // Distance and highway.
    engine::Ref<engine::Text> textTotalDistance;
    engine::Ref<engine::Text> textTimeHighway;
    engine::Ref<engine::Text> textDamage;
    engine::Ref<engine::Image> imageDamageHighway;
    // The car-damage widget.
    engine::Ref<DamageIndicator> damageIndicator;
    // Challenge invitation.
    engine::Ref<engine::Text> inviteChallengeText, totalLevelInviteChallengeText, enteringText;
    engine::Ref<engine::Text> inviteChallengeTextCountdown;
    engine::Ref<engine::Image> inviteLoadImage;
    engine::Ref<engine::Image> inviteImage;
    std::shared_ptr<engine::Sprite> hutingModeSprite, jumpModeSprite, megaRampModeSprite;
    engine::Ref<engine::Animator> enteringModeAnim;
    // Cancelled challenge.
    engine::Ref<engine::Image> imageCancle;
    engine::Ref<engine::Text> textCancle;
    // Jump challenge.
    engine::Ref<engine::Text> textPass;
    engine::Ref<engine::Animator> textPassAnim;
    // Hunting.
    engine::Ref<engine::Text> textTotalPointHuntingMode, textTimeHuntingMode;
    engine::Ref<engine::Image> fillImageHuntingMode;
    engine::Ref<engine::Animator> pinatasShakeAnim, startingHuntingModeAnim, flasEffect, pinkFlash;
    // Tutorial and climb.
    engine::Ref<engine::Text> textMoneyTutorial, textTimeTutorial, textTimeClimb;
    // The tutorial's money pickups collected, of its total.
    int currentMoneyTutorial = 0;
    int maxMoneyTutorial = 0;
    bool isFinishTutorial = false;
    engine::Ref<engine::Image> fillClimbMode;
    // Distance unlock.
    engine::Ref<engine::Image> vehicleIconUnlockImage;
    engine::Ref<engine::Text> textKmDistanceUnlock;
    // Checkpoint.
    engine::Ref<engine::Animator> checkPointTextEffect;
    engine::Ref<engine::Image> restartCheckPointImage;
    // The finish screen's reward panel.
    LinkRef<ILevelReward> levelRewardPanel;
    // Repair and tutorial reward.
    engine::Ref<engine::Animator> zoomFixButton;
    engine::Ref<engine::GameObject> iconRewardMoney, iconRewardVehicle;
    // The driving controls; the car's step reads and sets the gas pedal.
    engine::Ref<engine::vehicle::UIPedal> gasButton;
    bool isShowingWarningTireValue = false;
    // Raised for every stunt shown, after it is paid; two stunts of one frame share the labels, so
    // this is how an observer sees each one.
    engine::Event<const StuntString&> onStuntShown;

    // Displays.
    void UpdateTotalMoneyUI();
    void MoneyAdd(int totalMoney);
    void UpdateNitroText();
    void ChangeSpriteMode(GAMEMODE gamemode);
    void SetTextInviteChallenge(const std::string& challengText, const std::string& totalLevelText);
    void SetEnteringText(const std::string& text);
    void ShowEnteringModeUIChose(bool show);
    void UpdateTextMoneyTutorial(int money, int max);
    void UpdateFillClimb(float percent);
    void UpdateTimeHuntingMode(float time);
    // Nothing for an index outside the distance-unlock list.
    void SetVehicleUnlockText(int count);
    void ShakePinatasEffect();
    // Shows the checkpoint text again; it hides 1.5 s of game time after the latest call.
    void PlayCheckPointTextEffect();
    // The top-left widgets fade in or out over 0.5 s.
    void ShowTopLeftGroup(bool show);
    bool IsCanvas() const;
    void ShowCanvasGame(bool show);
    void ShowClaimReward(bool show);
    void ShowTextTutorial(bool show);
    void ShowTextCollectMoneyTutorial(bool show);
    void ShowThreeText(bool show);
    void ShowTwoText(bool show);
    void ShowOneText(bool show);
    void ShowSkipButton(bool show);
    // The notice of a cancelled challenge, with the text and icon of the last accepted invitation.
    void ShowCancleMission(bool show);

    // IFreeRoamHud, beyond the displays above.
    void CloseGamePopupIgnoreTimeScale(const std::string& popupName) override;
    engine::RoutineHandle RunInviteChallengeCountDown(float time) override;
    int currentMoneyTutorialCount() const override { return currentMoneyTutorial; }
    int maxMoneyTutorialCount() const override { return maxMoneyTutorial; }

    // ICanvasGame
    engine::vehicle::UIPedal* gasPedal() const override;
    bool isPressingGasButton() const override;
    bool isShowingWarningTire() const override { return isShowingWarningTireValue; }
    bool isShowingStuntUI() const override { return isShowingStuntUIValue; }
    bool isSHowingDriftStuntUI() const override { return isSHowingDriftStuntUIValue; }
    void ShowInitGameGUI(bool show, bool init) override;
    void BlockCanvas(bool block) override;
    void ShowStunt(const StuntString& stunt) override;
    void ShowDriftStunt(const StuntString& stunt) override;
    void ShowTextAnim(int count) override;
    void ShowFinish() override;
    void ShowFailed() override;
    void UpdateTextTotalDistance(float distance) override;
    void FinishTutorial() override;
    void ShowProgessClimb(bool show) override;
    void RestartCheckPointCountDown() override;
    void FadeNitro(bool fade) override;
    void CircleNitro(float from, float to, float time) override;
    void ShowVehicleCrashFis(bool show) override;
    void ShowGamePopup(const std::string& popupName, bool show) override;
    void ResetFillImageHuntingModePoint(int point) override;
    void PlayStartHuntingModeAnim() override;
    void ShowHuntingModeUI(bool show) override;
    void UpdateTextPointHuntingMode(int point) override;
    void PlayFlashEffect() override;
    void PlayPinkFlashEffect() override;
    engine::Routine ICloseFailed() override;
    ILevelReward* levelReward() const override { return levelRewardPanel.get(); }
    void StartTimeTutorial() override;
    void StartTimeClimb() override;
    void StartCountTimeHighway() override;
    engine::Routine IInviteChallengeCountDown(float time) override;
    void StopCourCheckPoint() override;
    void CloseRestartCheckPoint() override;
    DamageIndicator* damageWidget() const override { return damageIndicator.get(); }
    void ShowWarnineOneTire(bool show) override;
    void ZoomFixButton(bool show) override;
    void ResetDamageVisual() override;
    void UpdateDamageHighway(float value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void Popup(bool show, const std::string& name);
    engine::Routine IHideCheckPointText();
    void ShowSuntUI();
    // The money icon's pulse and a burst flying to the total.
    void FlyMoney();
    void ShowDriftSuntUI();
    engine::Routine CheckQueue(StuntString stunt);
    engine::Routine CheckQueueDrift();
    engine::Routine IShowFinish();
    engine::Routine IShowFailed();
    // Requests the level-end interstitial when the stored switch allows it (never in the test build).
    static void LevelEndInterstitial(const std::string& placement);
    // Counts `start` seconds down on the label each frame, then runs onEnd.
    engine::Routine ICountDown(float start, engine::Ref<engine::Text> label, std::function<void()> onEnd);
    engine::Routine IRestartCheckPoint();
    static void EndClimbOffer();

    engine::Ref<GameManager> flow_;  // whose money and nitro events the HUD follows
    engine::EventHandle moneyChanged_ = 0;
    engine::EventHandle nitroChanged_ = 0;
    engine::RoutineHandle iDDD;  // the checkpoint text's hide timer
    engine::RoutineHandle timeCour;     // the climb countdown
    engine::RoutineHandle restartCour;  // the restart-at-checkpoint offer
    // One tutorial and one highway countdown at a time: showing the layout again keeps the running one.
    engine::RoutineHandle tutorialCour_;
    engine::RoutineHandle highwayCour_;
};

}  // namespace QuavGame::Ultilities
