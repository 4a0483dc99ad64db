#pragma once
#include "platform/core/behaviour.h"

namespace QuavGame::Ultilities {

class PopupGUI : public engine::Behaviour {};

}  // namespace QuavGame::Ultilities
