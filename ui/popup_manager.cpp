#include "ui/popup_manager.h"

#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// The live UI root, without making one.
GUIManager* Root() { return dynamic_cast<GUIManager*>(GUIManagerInstance()); }

// An engine whose canvas is being destroyed counts as gone.
PopupGUI* Live(const engine::Ref<PopupGUI>& engine) {
    PopupGUI* popup = engine.get();
    return popup && !popup->gameObject().IsDestroying() ? popup : nullptr;
}

}  // namespace

PopupGUI* PopupManager::Popup() {
    GUIManager* root = Root();
    return root ? Live(root->currentPopupGUI) : nullptr;
}

PopupGUI* PopupManager::PopupMultiScene() {
    GUIManager* root = Root();
    return root ? Live(root->popupGUIMultiScene) : nullptr;
}

}  // namespace QuavGame::Ultilities
