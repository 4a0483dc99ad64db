#pragma once
// One numbered container of a jump level. It does nothing itself: the car's stunt detector marks it
// the first time the car passes, shows its number and records it as the level's containers passed.
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class ContainerCheck : public engine::Behaviour {
public:
    // Editor data: the container's number.
    int id = 0;
    // The car has passed it.
    bool hasCheck = false;
};

}  // namespace QuavGame::Ultilities
