#pragma once
// The climb prize's finale: its timeline plays, the finale camera comes in, the gift car (when one
// was offered) becomes the player's, and the player goes home.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}

namespace QuavGame::Ultilities {

class ClimbEffect : public engine::Behaviour {
public:
    static constexpr float kCameraDelay = 1.5f;  // game seconds to the finale camera
    static constexpr float kHomeDelay = 4;       // and from there to the way home

    engine::Ref<engine::GameObject> vcam;
    int id = 0;

    // The car has reached the prize (its climb counter has gone up).
    void ShowEffect();
};

}  // namespace QuavGame::Ultilities
