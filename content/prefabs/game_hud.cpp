#include "content/prefabs/game_hud.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/shared_canvas_controls.h"
#include "content/prefabs/damage_widget.h"
#include "content/prefabs/animated_panel.h"
#include "content/prefabs/ui_elements.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_scene_data.h"
#include "gameplay/props/speed_info.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/vehicle/ui_pedal.h"
#include "ui/buttons/button_events.h"
#include "ui/buttons/button_manager.h"
#include "ui/buttons/pedal_touch.h"
#include "ui/canvas/canvas_game.h"
#include "ui/canvas/level_reward.h"
#include "platform/anim/ui_particle_burst.h"
#include "platform/core/assets.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::vehicle::PedalKind;

constexpr Vector2 kControlSize{200, 200};

engine::Text* Label(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position) {
    return Element(name, parent, anchor, position, {300, 60}).AddComponent<engine::Text>();
}

// A held driving control: the pointer presses its pedal.
engine::vehicle::UIPedal* Control(const std::string& name, PedalKind kind, Transform& parent, Vector2 anchor,
                                  Vector2 position) {
    GameObject& object = Element(name, parent, anchor, position, kControlSize);
    object.AddComponent<engine::Image>();
    auto* pedal = object.AddComponent<engine::vehicle::UIPedal>();
    pedal->kind = kind;
    object.AddComponent<Q::PedalTouch>()->pedal = pedal;
    return pedal;
}

// An animator on the object whose triggers each start the state of their name, from any state; the
// first state is where it rests, and a state's value is what it drives (a scale), if anything.
engine::Animator* Animated(GameObject& object, std::vector<engine::AnimatorState> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const engine::AnimatorState& state : states) {
        controller->parameters.push_back({state.name, engine::AnimatorParameterType::Trigger, 0});
        controller->transitions.push_back(
            {"", state.name, {{state.name, engine::AnimatorConditionMode::If, 0}}, std::nullopt, 0.3f, false});
    }
    controller->states = std::move(states);
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

// The flow's commands behind the HUD's buttons.
void Commands(Q::ButtonManager& manager) {
    using Flow = Q::GameManager;
    auto flow = [](void (Flow::*command)()) { return [command] { (Flow::Instance()->*command)(); }; };
    AddCommands(manager, Q::FROM::Game, {
        {Q::ButtonName::Nitro, flow(&Flow::NitroBoost)},
        {Q::ButtonName::ToHome, flow(&Flow::ToHome)},
        {Q::ButtonName::RepostionVehicle, flow(&Flow::RepostionVehicle)},
        {Q::ButtonName::Restart, [] { Flow::Instance()->RestartGameMode(false); }},
        {Q::ButtonName::RestuckVehicle, flow(&Flow::RestuckVehicle)},
        {Q::ButtonName::EnterChalenge, flow(&Flow::EnterChalenge)},
        {Q::ButtonName::CloseChalenge, flow(&Flow::CloseChalenge)},
        {Q::ButtonName::EnterInviteChallenge, flow(&Flow::EnterInviteChallenge)},
        {Q::ButtonName::CloseInviteChallenge, flow(&Flow::CloseInviteChallenge)},
        {Q::ButtonName::RepairVehicleAdsFix, flow(&Flow::RepairCurrentVehicleAdsFix)},
        {Q::ButtonName::RepairMoney, flow(&Flow::RepairCurrentVehicleAdsFixMoney)},
        {Q::ButtonName::CloseVehicleFix, flow(&Flow::CloseVehicleFix)},
        {Q::ButtonName::RestartGameModeFinish, [] { Flow::Instance()->RestartGameMode(true); }},
        {Q::ButtonName::QuitToFreeFroam, flow(&Flow::QuitToFreeRoam)},
        {Q::ButtonName::RestartGameModeMain, [] { Flow::Instance()->RestartGameMode(true); }},
        {Q::ButtonName::BackToFreeRoam, flow(&Flow::BackToFreeRoam)},
        {Q::ButtonName::ToGarageVehicleUnlock, flow(&Flow::ToGarageVehicleUnlock)},
        {Q::ButtonName::RestartCheckPoint, flow(&Flow::RestartAtCheckPont)},
        {Q::ButtonName::CloseRestartCheckPoint, flow(&Flow::CloseRestartAtCheckPoint)},
        {Q::ButtonName::Tutorial, flow(&Flow::Tutorial)},
        {Q::ButtonName::ClaimTutorial, flow(&Flow::ClaimTutorial)},
        {Q::ButtonName::RepairVehicle, [] { Q::GameManager::Instance()->RepairCurrentVehicle(); }},
        {Q::ButtonName::SkipIntroClimb,
         [] {
             if (Q::GameSceneData* freeRoam = Flow::Instance()->gameSceneData.get())
                 if (Q::ITimeLineClimb* intro = freeRoam->currentTimeLineClimb.get()) intro->SkipIntro();
         }},
    });
    AddCommands(manager, Q::FROM::Game, SharedCanvasCommands());
}

// The finish screen's reward panel: three line slots down the middle and the finish burst.
Q::LevelReward* RewardPanel(GameObject& finishLevel) {
    auto* reward = finishLevel.AddComponent<Q::LevelReward>();
    reward->itemRewardTemplate = engine::Prefab(kRewardLinePrefab);
    for (int i = 0; i < Q::LevelReward::kMaxLines; ++i)
        reward->itemPos.emplace_back(
            &Element("RewardSlot" + std::to_string(i), finishLevel.transform(), kCentre, {0, 200.0f - 120.0f * i}, {600, 100})
                 .transform());
    reward->finishParticle =
        Element("FinishParticle", finishLevel.transform(), kCentre, {0, 300}, {100, 100}).AddComponent<engine::UIParticleBurst>();
    return reward;
}

}  // namespace

void RegisterRewardLine() {
    engine::Prefabs::Register(kRewardLinePrefab, [](Transform* parent) {
        // Made under the panel, or on its own when built without a parent.
        GameObject& line = *GameObject::Create("RewardLine", parent);
        engine::RectTransformOf(line).SetSizeDelta({600, 100});
        Label("Name", line.transform(), kCentre, {-120, 0});
        Label("Money", line.transform(), kCentre, {180, 0});
        Element("Mark", line.transform(), kCentre, {280, 0}, {50, 50}).AddComponent<engine::Image>();
        line.transform().GetChild(2)->gameObject().SetActive(false);
        return &line;
    });
}

void BuildGameHud(GameObject& canvas) {
    auto* hud = canvas.GetComponent<Q::CanvasGame>();
    canvas.AddComponent<engine::CanvasGroup>();
    // Everything sits in one full-screen holder: the popup table names it as its members' spawn point.
    Transform& root = Stretched("SafeArea", canvas.transform()).transform();
    Commands(*GameObject::Create("ButtonManager", &root)->AddComponent<Q::ButtonManager>());

    // Always on screen: money, nitro, distance, speed.
    GameObject& topLeft = Stretched("TopLeft", root);
    hud->topLeftGroup.emplace_back(topLeft.AddComponent<engine::CanvasGroup>());
    engine::Text* money = Label("TotalMoney", topLeft.transform(), kTopLeft, {200, -60});
    hud->totalMoneyText = money;
    hud->totalMoneyAnim = Animated(money->gameObject(), {{"Rest", std::nullopt}, {"Scale", std::nullopt}});
    BuildDamageWidget(*hud, root);
    GameObject& checkPoint = Element("CheckPointText", root, kCentre, {0, 250}, {500, 80});
    checkPoint.AddComponent<engine::Text>()->SetText("CHECKPOINT");
    hud->checkPointTextEffect = Animated(checkPoint, {{"Rest", std::nullopt}, {"TextEffect", std::nullopt}});
    checkPoint.SetActive(false);
    hud->nitroTexts.emplace_back(Label("NitroCount", root, kBottomRight, {-150, 520}));
    GameObject& adsNitro = Element("AdsNitro", root, kBottomRight, {-150, 520}, {60, 60});
    adsNitro.AddComponent<engine::Image>();
    hud->adsNitroIcon.emplace_back(&adsNitro);
    GameObject& nitroImage = Element("NitroImage", root, kBottomRight, {-150, 380}, kControlSize);
    hud->nitroImage = nitroImage.AddComponent<engine::Image>();
    GameObject& fill = Element("NitroFill", root, kBottomRight, {-150, 380}, kControlSize);
    hud->fillNitroImage.emplace_back(fill.AddComponent<engine::Image>());
    hud->totalMoneyIcon = &Element("TotalMoneyIcon", topLeft.transform(), kTopLeft, {60, -60}, {60, 60}).transform();
    GameObject& stunts = Element("StuntHolder", root, kCentre, {0, 300}, {600, 200});
    hud->stuntHolderCanvasGroup = stunts.AddComponent<engine::CanvasGroup>();
    engine::Text* stuntName = Label("StuntText", stunts.transform(), kCentre, {0, 50});
    hud->stuntText = stuntName;
    hud->stuntNameAnim = Animated(stuntName->gameObject(), {{"Close", std::nullopt}, {"Show", std::nullopt}});
    hud->distanceText = Label("StuntDistance", stunts.transform(), kCentre, {0, 0});
    engine::Text* stuntMoney = Label("StuntMoney", stunts.transform(), kCentre, {0, -50});
    hud->moneyStuntText = stuntMoney;
    hud->moneyAnim =
        Animated(stuntMoney->gameObject(), {{"Close", std::nullopt}, {"Show", std::nullopt}, {"MoneyIconScale", std::nullopt}});
    hud->moneyStuntIcon = &Element("StuntMoneyIcon", stunts.transform(), kCentre, {-120, -50}, {60, 60}).transform();
    // Above the native ad strip along the bottom edge.
    GameObject& speed = Element("SpeedInfo", root, {0.5f, 0}, {0, 160}, {360, 160});
    auto* speedInfo = speed.AddComponent<Q::SpeedInfo>();
    speedInfo->fillRpm = Element("FillRpm", speed.transform(), kCentre, {0, 50}, {340, 24}).AddComponent<engine::Image>();
    speedInfo->textSpeed = Label("TextSpeed", speed.transform(), kCentre, {0, 0});
    speedInfo->textGear = Label("TextGear", speed.transform(), kCentre, {0, -50});
    GameObject& panel = Stretched("Panel", root);
    hud->panel = &panel;

    // GameButtons: the driving controls and the command buttons.
    GameObject& buttons = Stretched("GameButtons", root);
    GameObject& driving = Stretched("DrivingControls", buttons.transform());
    hud->buttonGroup.emplace_back(&engine::RectTransformOf(driving));
    Transform& controls = driving.transform();
    Control("SteerLeft", PedalKind::SteerLeft, controls, kBottomLeft, {150, 150});
    Control("SteerRight", PedalKind::SteerRight, controls, kBottomLeft, {400, 150});
    hud->gasButton = Control("Gas", PedalKind::Gas, controls, kBottomRight, {-150, 150});
    Control("Brake", PedalKind::Brake, controls, kBottomRight, {-400, 150});
    Control("Handbrake", PedalKind::Handbrake, controls, kBottomRight, {-400, 380});
    // The nitro control is also the nitro command's button.
    GameObject& nitro = Control("Nitro", PedalKind::Nitro, controls, kBottomRight, {-150, 380})->gameObject();
    nitro.AddComponent<engine::Button>();
    nitro.AddComponent<Q::ButtonEvents>()->buttonName = Q::ButtonName::Nitro;
    Transform& commands = buttons.transform();
    CommandButton("Home", Q::ButtonName::ToHome, commands, kTopRight, {-100, -100});
    CommandButton("Restart", Q::ButtonName::Restart, commands, kTopRight, {-260, -100});
    CommandButton("Reposition", Q::ButtonName::RepostionVehicle, commands, kTopRight, {-420, -100});
    CommandButton("Restuck", Q::ButtonName::RestuckVehicle, commands, kTopRight, {-580, -100});
    CommandButton("Setting", Q::ButtonName::ToSetting, commands, kTopRight, {-100, -260});
    CommandButton("BackToFreeRoam", Q::ButtonName::BackToFreeRoam, commands, kTopRight, {-900, -100});
    buttons.SetActive(false);

    // Free roam and climb: the distance driven.
    GameObject& freeRoam = Stretched("OnlyInFreeroam", root);
    hud->textTotalDistance = Label("TotalDistance", freeRoam.transform(), kTopLeft, {200, -130});
    freeRoam.SetActive(false);

    // Jump and mega-ramp levels: the containers passed.
    GameObject& level = Stretched("OnlyInGameMode", root);
    GameObject& pass = Element("TextPass", level.transform(), kTopLeft, {200, -130}, {300, 60});
    hud->textPass = pass.AddComponent<engine::Text>();
    hud->textPassAnim = Animated(pass, {{"Rest", std::nullopt}, {"Show", std::nullopt}});
    level.SetActive(false);

    // Highway: the damage meter.
    GameObject& highway = Stretched("HighwayMode", root);
    hud->textDamage = Label("TextDamage", highway.transform(), kTopLeft, {200, -130});
    hud->imageDamageHighway =
        Element("ImageDamage", highway.transform(), kTopLeft, {400, -130}, {60, 60}).AddComponent<engine::Image>();
    hud->textTimeHighway = Label("TextTimeHighway", highway.transform(), kTopLeft, {200, -200});
    highway.SetActive(false);

    // Tutorial: its money count.
    GameObject& tutorial = Stretched("TimeTutorial", root);
    hud->textMoneyTutorial = Label("TextMoneyTutorial", tutorial.transform(), kTopLeft, {200, -130});
    hud->textTimeTutorial = Label("TextTimeTutorial", tutorial.transform(), kTopLeft, {200, -200});
    tutorial.SetActive(false);

    // Hunting: points and time.
    GameObject& hunting = Stretched("HutingModeUI", root);
    hud->textTotalPointHuntingMode = Label("TextPointHunting", hunting.transform(), kTopLeft, {200, -200});
    hud->textTimeHuntingMode = Label("TextTimeHunting", hunting.transform(), kTopLeft, {200, -260});
    hud->fillImageHuntingMode =
        Element("FillHunting", hunting.transform(), kTopLeft, {400, -200}, {200, 30}).AddComponent<engine::Image>();
    hud->pinatasShakeAnim = Animated(hunting, {{"Rest", std::nullopt}, {"Shake", std::nullopt}});
    hud->startingHuntingModeAnim = Animated(Element("StartHunting", hunting.transform(), kCentre, {0, 200}, {500, 80}),
                                            {{"Rest", std::nullopt}, {"Start", std::nullopt}});
    hud->flasEffect = Animated(Stretched("Flash", root), {{"Rest", std::nullopt}, {"Flash", std::nullopt}});
    hud->pinkFlash = Animated(Stretched("PinkFlash", root), {{"Rest", std::nullopt}, {"Flash", std::nullopt}});
    hunting.SetActive(false);

    // Climb: its progress.
    GameObject& climb = Stretched("ClimbMode", root);
    hud->fillClimbMode =
        Element("FillClimb", climb.transform(), kTopLeft, {400, -200}, {200, 30}).AddComponent<engine::Image>();
    hud->textTimeClimb = Label("TextTimeClimb", climb.transform(), kTopLeft, {200, -260});
    climb.SetActive(false);

    // Climb: the offer to restart at the last checkpoint, draining.
    GameObject& failedClimb = Stretched("FailedClimb", root);
    hud->restartCheckPointImage =
        Element("RestartCheckPointFill", failedClimb.transform(), kCentre, {0, 0}, {300, 30}).AddComponent<engine::Image>();
    CommandButton("RestartCheckPoint", Q::ButtonName::RestartCheckPoint, failedClimb.transform(), kCentre, {-100, -100});
    CommandButton("CloseRestartCheckPoint", Q::ButtonName::CloseRestartCheckPoint, failedClimb.transform(), kCentre,
                  {100, -100});
    failedClimb.SetActive(false);

    // A challenge zone's offer: its challenge and level, and the choice, brought up by its animator.
    GameObject& entering = Stretched("EnteringMode", root);
    GameObject& chose = Stretched("ChoseMode", entering.transform());
    hud->enteringText = Label("EnteringText", chose.transform(), kCentre, {0, 300});
    CommandButton("EnterChallenge", Q::ButtonName::EnterChalenge, chose.transform(), kCentre, {-100, 180});
    CommandButton("CloseChallenge", Q::ButtonName::CloseChalenge, chose.transform(), kCentre, {100, 180});
    hud->enteringModeAnim = AnimatedPanel::Add(entering, chose);

    // A challenge left before its end.
    GameObject& cancelled = Stretched("MissionCancle", root);
    hud->textCancle = Label("TextCancle", cancelled.transform(), kCentre, {0, 200});
    hud->imageCancle =
        Element("ImageCancle", cancelled.transform(), kCentre, {0, 300}, {120, 120}).AddComponent<engine::Image>();
    cancelled.SetActive(false);

    // Challenge invitation.
    GameObject& invite = Stretched("ChallengeInvite", root);
    hud->inviteChallengeText = Label("InviteText", invite.transform(), kCentre, {0, 100});
    hud->totalLevelInviteChallengeText = Label("InviteLevels", invite.transform(), kCentre, {0, 40});
    hud->inviteChallengeTextCountdown = Label("InviteCountdown", invite.transform(), kCentre, {0, 40});
    hud->inviteLoadImage =
        Element("InviteLoad", invite.transform(), kCentre, {0, -20}, {300, 20}).AddComponent<engine::Image>();
    hud->inviteImage = Element("InviteImage", invite.transform(), kCentre, {0, 200}, {120, 120}).AddComponent<engine::Image>();
    CommandButton("EnterInvite", Q::ButtonName::EnterInviteChallenge, invite.transform(), kCentre, {-100, -100});
    CommandButton("CloseInvite", Q::ButtonName::CloseInviteChallenge, invite.transform(), kCentre, {100, -100});
    invite.SetActive(false);

    // The crash-fix offer and the one-tire warning; the repair button zooms while it is offered.
    hud->zoomFixButton = Animated(CommandButton("ZoomFix", Q::ButtonName::RepairVehicle, root, kTopRight, {-740, -100}),
                                  {{"Out", 1.0f}, {"Zoom", 1.2f}});
    GameObject& fix = Stretched("FixVehicle", root);
    CommandButton("RepairAds", Q::ButtonName::RepairVehicleAdsFix, fix.transform(), kCentre, {-160, 0});
    CommandButton("RepairMoney", Q::ButtonName::RepairMoney, fix.transform(), kCentre, {0, 0});
    CommandButton("CloseFix", Q::ButtonName::CloseVehicleFix, fix.transform(), kCentre, {160, 0});
    fix.SetActive(false);
    GameObject& tire = Stretched("WarningOneTire", root);
    Label("WarningOneTireText", tire.transform(), kCentre, {0, 200})->SetText("ONE TIRE IS DAMAGED!");
    tire.SetActive(false);

    // Level start and end.
    GameObject& jumpText = Stretched("ShowJumpText", root);
    Label("JumpText", jumpText.transform(), kCentre, {0, 200})->SetText("JUMP OVER THE CONTAINERS!");
    jumpText.SetActive(false);
    GameObject& characterFail = Stretched("CharacterFail", root);
    Label("CharacterFailText", characterFail.transform(), kCentre, {0, 200})->SetText("OUCH!");
    characterFail.SetActive(false);
    GameObject& finishLevel = Stretched("FinishLevel", root);
    Label("FinishText", finishLevel.transform(), kCentre, {0, 400})->SetText("LEVEL COMPLETE");
    hud->levelRewardPanel = RewardPanel(finishLevel);
    finishLevel.SetActive(false);
    GameObject& failedLevel = Stretched("FailedLevel", root);
    Label("FailedText", failedLevel.transform(), kCentre, {0, 200})->SetText("LEVEL FAILED");
    failedLevel.SetActive(false);
    GameObject& finish = Stretched("FinishButton", root);
    CommandButton("RestartFinish", Q::ButtonName::RestartGameModeFinish, finish.transform(), kCentre, {-100, -300});
    CommandButton("QuitToFreeRoam", Q::ButtonName::QuitToFreeFroam, finish.transform(), kCentre, {100, -300});
    finish.SetActive(false);
    GameObject& failed = Stretched("FailedButton", root);
    CommandButton("RestartFailed", Q::ButtonName::RestartGameModeMain, failed.transform(), kCentre, {-100, -300});
    CommandButton("QuitFailed", Q::ButtonName::QuitToFreeFroam, failed.transform(), kCentre, {100, -300});
    failed.SetActive(false);

    // The unlock-by-distance notice.
    GameObject& unlock = Stretched("UnlockVehicleKm", root);
    hud->vehicleIconUnlockImage =
        Element("VehicleUnlockIcon", unlock.transform(), kCentre, {0, 120}, {200, 120}).AddComponent<engine::Image>();
    hud->textKmDistanceUnlock = Label("TextKmUnlock", unlock.transform(), kCentre, {0, 20});
    CommandButton("ToGarageUnlock", Q::ButtonName::ToGarageVehicleUnlock, unlock.transform(), kCentre, {0, -100});
    unlock.SetActive(false);

    // Tutorial panels.
    GameObject& welcome = Stretched("WelcomePanel", root);
    CommandButton("PlayTutorial", Q::ButtonName::Tutorial, welcome.transform(), kCentre, {0, -200});
    welcome.SetActive(false);
    GameObject& claim = Stretched("ClaimTutorial", root);
    hud->iconRewardMoney = &Element("IconRewardMoney", claim.transform(), kCentre, {-80, 100}, {100, 100});
    hud->iconRewardVehicle = &Element("IconRewardVehicle", claim.transform(), kCentre, {80, 100}, {100, 100});
    CommandButton("Claim", Q::ButtonName::ClaimTutorial, claim.transform(), kCentre, {0, -200});
    claim.SetActive(false);
    GameObject& skip = Stretched("SkipButton", root);
    CommandButton("SkipIntro", Q::ButtonName::SkipIntroClimb, skip.transform(), kBottomRight, {-150, 600});
    skip.SetActive(false);
    // The tutorial's captions, switched by its timelines.
    for (auto [name, caption] : {std::pair{"TutorialText", "FOLLOW THE ARROW"}, std::pair{"CollectMoneyText", "COLLECT THE MONEY"},
                                 std::pair{"Three", "3"}, std::pair{"Two", "2"}, std::pair{"One", "1"}}) {
        engine::Text* label = Label(name, root, kCentre, {0, 250});
        label->SetText(caption);
        label->gameObject().SetActive(false);
    }
}

}  // namespace content
