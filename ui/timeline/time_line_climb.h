#pragma once
// The intro of a climb track: enabled by the track's first checkpoint, it registers the track's
// spline with free roam, puts the next gift car (or the power box once every gift car is owned) at
// the prize, and plays its timeline; when the timeline stops, or the player skips it, the climb
// starts: the HUD and the climb clock come up and the car is let go.
#include "gameplay/links/time_line_climb_link.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
class PlayableDirector;
class Spline;
}  // namespace engine

namespace QuavGame::Ultilities {

class TimeLineClimb : public engine::Behaviour, public ITimeLineClimb {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    engine::Ref<engine::Spline> splineComputer;
    // Where the prize stands.
    engine::Ref<engine::GameObject> spawnPoint;

    void StartTimeLine();
    void SkipIntro() override;
    // With reset (free roam started again) the track's climb is put away.
    void ResetClimb(bool reset);

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlacePrize();
    void StartClimb();

    engine::Subscription enableChallenge_;
    engine::Subscription stopped_;
};

}  // namespace QuavGame::Ultilities
