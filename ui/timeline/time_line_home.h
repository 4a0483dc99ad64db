#pragma once
// Plays one of the home scene's unlock presentations; when it stops the home canvas fades back in,
// with the customise buttons when a car was unlocked.
#include "platform/anim/playable_director.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace QuavGame::Ultilities {

class TimeLineHome : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;

    void StartTimeLine();

protected:
    void Awake() override;

private:
    void OnStopped();

    engine::Subscription stopped_;
};

}  // namespace QuavGame::Ultilities
