#pragma once
// A marker of the tutorial track: it notes the layer of what enters its trigger and does nothing more.
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class CheckTutorial : public engine::Behaviour {
public:
    int id = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace QuavGame::Ultilities
