#include "gameplay/props/move_obstacle.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace QuavGame::Ultilities {

void moveObstacle::Update() { transform().Rotate({0, speed * engine::Time::deltaTime(), 0}); }

}  // namespace QuavGame::Ultilities
