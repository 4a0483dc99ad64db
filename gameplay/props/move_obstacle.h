#pragma once
// A turning obstacle: turns about its own up axis at `speed` degrees a second.
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class moveObstacle : public engine::Behaviour {
public:
    float speed = 5;

protected:
    void Update() override;
};

}  // namespace QuavGame::Ultilities
