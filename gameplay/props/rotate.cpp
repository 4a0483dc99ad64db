#include "gameplay/props/rotate.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace QuavGame::Ultilities {

void Rotate::Awake() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    angle.x -= kDegreesPerSecond * engine::Time::deltaTime();
    transform().SetEulerAngles(angle);
}

}  // namespace QuavGame::Ultilities
