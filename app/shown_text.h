#pragma once
// A label's text as a player sees it: empty while the label is off screen.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace app {

inline std::string ShownText(const engine::Ref<engine::Text>& label) {
    const engine::Text* shown = label.get();
    return shown && shown->gameObject().activeInHierarchy() ? shown->text() : std::string();
}

}  // namespace app
