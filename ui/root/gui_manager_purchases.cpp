// The offer buttons' purchases, forwarded to the home canvas.
#include "ui/garage/canvas_home.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// The link only gives the interface, so a cast reaches the concrete canvas. The result is null
// both for an empty link and for another implementation, and the offer button's press then does
// nothing.
CanvasHome* Garage(const LinkRef<ICanvasHome>& home) { return dynamic_cast<CanvasHome*>(home.get()); }

}  // namespace

void GUIManager::BuyItemWithMoney() {
    if (CanvasHome* home = Garage(canvas_home_)) home->BuyItemWithMoney();
}

void GUIManager::BuyItemWithDiamond() {
    if (CanvasHome* home = Garage(canvas_home_)) home->BuyItemWithDiamond();
}

void GUIManager::BuyItemWithAds() {
    if (CanvasHome* home = Garage(canvas_home_)) home->BuyItemWithAds();
}

void GUIManager::VehhicleUnlock() {
    if (CanvasHome* home = Garage(canvas_home_)) home->UnlockVehicleButton();
}

}  // namespace QuavGame::Ultilities
