#pragma once
// The home (garage) canvas (CanvasHome) as the gameplay layer calls it: its panels and its touch block.
namespace QuavGame::Ultilities {

class ICanvasHome {
public:
    virtual ~ICanvasHome() = default;

    virtual void BlockCanvas(bool canTouch) = 0;
    virtual void ShowInitHomeGUI(bool show) = 0;
    virtual void ShowGarageHomeGUI(bool show, bool inspector) = 0;
    virtual void ShowCurrencyGUI(bool show) = 0;
    virtual void ShowInfoMainGUI(bool show) = 0;
    virtual void ShowDragPanel(bool show) = 0;
    virtual void ShowStartGUI(bool show) = 0;
};

}  // namespace QuavGame::Ultilities
