#pragma once
// Sets a canvas's text label, when the label is there.
#include <string>
#include <utility>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace QuavGame::Ultilities {

inline void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.get()) shown->SetText(std::move(text));
}

}  // namespace QuavGame::Ultilities
