#pragma once
// The flow's commands of the home screens, as the home canvas's buttons run them: into and out of the
// garage and advanced customisation, the customisation tabs, back, off to free roam from the garage,
// free diamonds for a rewarded ad and the play-time reward panel. Each does nothing of what it would
// do to a canvas or scene that is absent.
#include "foundation/vehicles/unlock_types.h"

namespace QuavGame::Ultilities {

class HomeCommands {
public:
    static constexpr float kCustomizeDelay = 0.35f;
    static constexpr float kBackDelay = 0.5f;
    static constexpr float kInspectBackDelay = 1;
    static constexpr float kDiamondDelay = 2.25f;
    static constexpr int kFreeDiamonds = 10;
    static constexpr const char* kFreeDiamondPlacement = "ad_videoreward_freediamond";

    static void ToGarageHome(bool show);
    static void ToAdvanceCustomize();
    // A customisation tab: the tire camera for rims and tires, then that kind's list in place of the
    // open one.
    static void ShowCustomize(UPGRADETYPE type);
    static void BackToMain();
    static void ToGameFromGarage();
    static void AdsDiamond();
    static void ShowPlayTimeReward(bool show);
};

}  // namespace QuavGame::Ultilities
