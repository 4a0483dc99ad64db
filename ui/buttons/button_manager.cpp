/*
 * Builds the lookup from button name to command out of the editor's text entries, then answers
 * queries from it. Awake fills ButtonList with pointers into Buttons, so entries must not be
 * erased or moved while the map is in use.
 */
#include "ui/buttons/button_manager.h"

#include <optional>

#include "platform/core/log.h"

namespace QuavGame::Ultilities {

void ButtonManager::Awake() {
    Singleton<ButtonManager>::Awake();
    for (ButtonData& entry : Buttons) {
        const std::optional<ButtonName> name = Base::EnumParse<ButtonName>(entry.buttonName);
        if (!name || *name == ButtonName::None) {
            engine::Log::Error("ButtonManager: unknown button name \"" + entry.buttonName + "\", skipped");
            continue;
        }
        // emplace leaves an existing key untouched, so of two entries with the same name the first
        // one wins.
        if (!ButtonList.emplace(*name, &entry).second)
            engine::Log::Error("ButtonManager: button name \"" + entry.buttonName + "\" used twice, skipped");
    }
}

ButtonData* ButtonManager::Find(ButtonName name) const {
    auto it = ButtonList.find(name);
    if (it != ButtonList.end()) return it->second;
    engine::Log::Error("ButtonManager: no command for button " + Base::EnumName(name));
    return nullptr;
}

}  // namespace QuavGame::Ultilities
