#pragma once
// The pieces of the free-roam scene "Dock" beyond its road: the challenge zones with the points they
// are placed at, and the two climb tracks with their checkpoints, intros and prizes.
namespace QuavGame::Ultilities {
class GameSceneData;
}

namespace content {

void DockZones(QuavGame::Ultilities::GameSceneData& freeRoam);
void DockClimbs(QuavGame::Ultilities::GameSceneData& freeRoam);

}  // namespace content
