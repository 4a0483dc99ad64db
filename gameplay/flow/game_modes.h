#pragma once
// The level controllers of the mega-ramp, highway and tutorial levels. The highway levels hand the
// car to their traffic; the tutorial welcomes the player and plays its intro timeline when the
// player starts it (the intro then opens the HUD).
#include "gameplay/flow/game_mode_base.h"

namespace engine {
class PlayableDirector;
namespace traffic {
class TrafficSystem;
}
}  // namespace engine

namespace QuavGame::Ultilities {

class MegaRampGameMode : public GameModeBase {};

class HighwayGameMode : public GameModeBase {
public:
    engine::Ref<engine::traffic::TrafficSystem> trafficComponent;

    void Init() override;
};

class HighwayTrafficGameMode : public HighwayGameMode {};

class TutorialGameMode : public GameModeBase {
public:
    // The intro's director.
    engine::Ref<engine::PlayableDirector> timeLineTutorial;

    void StartGameMode() override;
    void CustomFucn() override;
};

}  // namespace QuavGame::Ultilities
