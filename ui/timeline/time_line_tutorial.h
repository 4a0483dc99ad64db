#pragma once
// The tutorial level's intro: the tutorial game mode plays its director once the player starts the
// tutorial, its captions saying what to do and counting down. Its first frame, once the HUD is up,
// adds the level's money pickups to the HUD's tutorial total; when the timeline stops the HUD opens
// for the tutorial (its clock running) with the money count at 0 of that total, the tutorial is
// stored as seen, and the intro's object goes.
#include <vector>

#include "platform/anim/playable_director.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class Transform;
}

namespace QuavGame::Ultilities {

class TimeLineTutorial : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    // The parents of the tutorial's money pickups: every child is one pickup.
    std::vector<engine::Ref<engine::Transform>> moneyCount;

protected:
    void Start() override;

private:
    engine::Routine ICountMoney();
    void OnStopped();

    engine::Subscription stopped_;
};

}  // namespace QuavGame::Ultilities
