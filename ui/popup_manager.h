#pragma once
// Hands callers the popup engine of the current home or game canvas and of the shared canvas. Both
// read the UI root at every call, so they follow canvas switches. Each is null while its canvas is
// absent, and the current one also from the start of a canvas switch (its canvas is released then)
// until the new canvas is there: callers skip their popup calls while it is null.
#include <string_view>

#include "foundation/core/singleton.h"
#include "ui/popup/popup_gui.h"

namespace QuavGame::Ultilities {

class PopupManager : public Singleton<PopupManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.PopupManager";

    static PopupGUI* Popup();
    static PopupGUI* PopupMultiScene();
};

}  // namespace QuavGame::Ultilities
