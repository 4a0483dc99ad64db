/*
 * Finds a popup engine through the live UI root and wraps it in a handle whose calls turn into
 * nothing when the engine is gone. PopupManager picks the engine, and the handle checks it again
 * at every call through get.
 */
#include "ui/popup_manager.h"

#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// The live UI root, without making one.
GUIManager* Root() { return dynamic_cast<GUIManager*>(GUIManagerInstance()); }

}  // namespace

// The reference is read once into a local, so the null test and the destroying test look at the
// same engine.
PopupGUI* PopupHandle::get() const {
    PopupGUI* popup = engine_.get();
    // An engine whose canvas is being destroyed counts as gone.
    return popup && !popup->gameObject().IsDestroying() ? popup : nullptr;
}

void PopupHandle::ShowPopup(const std::string& popupName) const {
    if (PopupGUI* popup = get()) popup->ShowPopup(popupName);
}
void PopupHandle::ClosePopup(const std::string& popupName) const {
    if (PopupGUI* popup = get()) popup->ClosePopup(popupName);
}
void PopupHandle::ShowPopupIgnoreTimeScale(const std::string& popupName) const {
    if (PopupGUI* popup = get()) popup->ShowPopupIgnoreTimeScale(popupName);
}
// Uses the two calls that follow the time scale, not the IgnoreTimeScale pair.
void PopupHandle::ShowOrClose(const std::string& popupName, bool show) const {
    if (show) {
        ShowPopup(popupName);
    } else {
        ClosePopup(popupName);
    }
}

void PopupHandle::ClosePopupIgnoreTimeScale(const std::string& popupName) const {
    if (PopupGUI* popup = get()) popup->ClosePopupIgnoreTimeScale(popupName);
}

// With no root the handle is empty. A handle stays tied to the engine it was made with, so ask
// again after a canvas switch instead of keeping one.
PopupHandle PopupManager::Popup() {
    GUIManager* root = Root();
    return PopupHandle(root ? root->currentPopupGUI.get() : nullptr);
}

PopupHandle PopupManager::PopupMultiScene() {
    GUIManager* root = Root();
    return PopupHandle(root ? root->popupGUIMultiScene.get() : nullptr);
}

}  // namespace QuavGame::Ultilities
