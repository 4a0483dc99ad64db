#pragma once
// The popup group names of each canvas. Callers pass these constants, never a literal; each one's
// text is its own name, and the canvas's popup table must name its groups the same way.
#include <string>

// A constant whose text is its own name.
#define QUAV_POPUP_NAME(name) static inline const std::string name{#name};

namespace QuavGame::Ultilities {

// The game canvas.
struct PopupGame {
    QUAV_POPUP_NAME(GameButtons)
    QUAV_POPUP_NAME(FinishLevel)
    QUAV_POPUP_NAME(FinishButton)
    QUAV_POPUP_NAME(FailedLevel)
    QUAV_POPUP_NAME(FailedButton)
    QUAV_POPUP_NAME(ChallengeInvite)
    QUAV_POPUP_NAME(FailedClimb)
    QUAV_POPUP_NAME(OnlyInFreeroam)
    QUAV_POPUP_NAME(OnlyInGameMode)
    QUAV_POPUP_NAME(UnlockVehicleKm)
    QUAV_POPUP_NAME(HutingModeUI)
    QUAV_POPUP_NAME(TutorialText)
    QUAV_POPUP_NAME(CollectMoneyText)
    QUAV_POPUP_NAME(Three)
    QUAV_POPUP_NAME(TimeTutorial)
    QUAV_POPUP_NAME(WelcomePanel)
    QUAV_POPUP_NAME(Two)
    QUAV_POPUP_NAME(One)
    QUAV_POPUP_NAME(ClaimTutorial)
    QUAV_POPUP_NAME(ClimbMode)
    QUAV_POPUP_NAME(SkipButton)
    QUAV_POPUP_NAME(WarningOneTire)
    QUAV_POPUP_NAME(FixVehicle)
    QUAV_POPUP_NAME(ShowJumpText)
    QUAV_POPUP_NAME(MissionCancle)
    QUAV_POPUP_NAME(CharacterFail)
    QUAV_POPUP_NAME(HighwayMode)
};

// The home canvas.
struct PopupHome {
    QUAV_POPUP_NAME(StartButton)
    QUAV_POPUP_NAME(InfoGarage)
    QUAV_POPUP_NAME(Garage)
    QUAV_POPUP_NAME(BuyVehicleWithMoney)
    QUAV_POPUP_NAME(BuyVehicleWithAds)
    QUAV_POPUP_NAME(Customize)
    QUAV_POPUP_NAME(AdvanceCustomize)
    QUAV_POPUP_NAME(ColorCustomize)
    QUAV_POPUP_NAME(SkinCustomize)
    QUAV_POPUP_NAME(RimCustomize)
    QUAV_POPUP_NAME(TireCustomize)
    QUAV_POPUP_NAME(CurrencyPanel)
    QUAV_POPUP_NAME(InfoMain)
    QUAV_POPUP_NAME(InfoInspector)
    QUAV_POPUP_NAME(UnlockStatus)
    QUAV_POPUP_NAME(BuyVehicleWithDiamond)
    QUAV_POPUP_NAME(UnlockVehicle)
    QUAV_POPUP_NAME(RepairVehicleAds)
    QUAV_POPUP_NAME(DriveNowGarage)
    QUAV_POPUP_NAME(GetFreeDiamonds)
};

// The shared canvas.
struct PopupMultiScene {
    QUAV_POPUP_NAME(Setting)
    QUAV_POPUP_NAME(GarageButton)
    QUAV_POPUP_NAME(InterAdsLoading)
    QUAV_POPUP_NAME(Rate)
    QUAV_POPUP_NAME(PlaytimeReward)
    QUAV_POPUP_NAME(PLayTImePop)
};

// The loading canvas: it has no popup groups.
struct PopupLoading {};

}  // namespace QuavGame::Ultilities

#undef QUAV_POPUP_NAME
