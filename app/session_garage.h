#pragma once
// The executable's stand-in for the garage canvas (CanvasHome), on the home canvas until it lands: its
// panels show nothing.
#include "gameplay/links/canvas_home_link.h"
#include "platform/core/behaviour.h"

namespace app {

class SessionGarage : public engine::Behaviour, public QuavGame::Ultilities::ICanvasHome {
public:
    void BlockCanvas(bool) override {}
    void ShowInitHomeGUI(bool) override {}
    void ShowGarageHomeGUI(bool, bool) override {}
    void ShowCurrencyGUI(bool) override {}
    void ShowInfoMainGUI(bool) override {}
    void ShowDragPanel(bool) override {}
    void ShowStartGUI(bool) override {}
};

}  // namespace app
