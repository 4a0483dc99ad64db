#pragma once
// Two classes the editor data refers to that carry nothing: a scene component and a data asset.
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class SceneHelper : public engine::Behaviour {};

class GameManagerState {};

}  // namespace QuavGame::Ultilities
