#pragma once
// The scene's table of button commands: per ButtonName, what runs on a completed click, on the pointer
// going down and on its release. The canvases' buttons name a command instead of being wired to it.
#include <map>
#include <string>
#include <string_view>
#include <deque>

#include "foundation/core/singleton.h"
#include "platform/core/event.h"
#include "ui/buttons/button_name.h"

namespace QuavGame::Ultilities {

struct ButtonData {
    std::string buttonName;
    FROM buttonFrom = FROM::Loading;
    engine::Event<> OnPointerClick;
    engine::Event<> OnPointerPress;
    engine::Event<> OnPointerRelease;
};

class ButtonManager : public Singleton<ButtonManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.ButtonManager";

    // Editor data, read once when the manager wakes (a deque: entries stay where they are).
    std::deque<ButtonData> Buttons;
    // The commands by name. An entry whose name is not a ButtonName, or repeats one already taken, is
    // logged and skipped; the entries after it still count.
    std::map<ButtonName, ButtonData*> ButtonList;

    // The command of that name, or null (logged) when there is none.
    ButtonData* Find(ButtonName name) const;

protected:
    void Awake() override;
};

}  // namespace QuavGame::Ultilities
