#pragma once
// Hands callers the popup engine of the current home or game canvas and of the shared canvas. Both
// read the UI root at every call, so they follow canvas switches. What they hand out is a PopupHandle:
// its show and close calls do nothing while the canvas is absent or being released (from the start
// of a canvas switch until the new canvas is there), so callers never check before a popup call.
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "platform/core/object.h"
#include "ui/popup/popup_gui.h"

namespace QuavGame::Ultilities {

// A popup engine that may be gone: the calls reach it only while its canvas is live.
class PopupHandle {
public:
    PopupHandle() = default;
    explicit PopupHandle(PopupGUI* engine) : engine_(engine) {}

    // The engine while its canvas is live, else null.
    PopupGUI* get() const;
    explicit operator bool() const { return get() != nullptr; }

    void ShowPopup(const std::string& popupName) const;
    void ClosePopup(const std::string& popupName) const;
    void ShowPopupIgnoreTimeScale(const std::string& popupName) const;
    void ClosePopupIgnoreTimeScale(const std::string& popupName) const;
    // ShowPopup or ClosePopup, by `show`.
    void ShowOrClose(const std::string& popupName, bool show) const;

private:
    engine::Ref<PopupGUI> engine_;
};

class PopupManager : public Singleton<PopupManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.PopupManager";

    static PopupHandle Popup();
    static PopupHandle PopupMultiScene();
};

}  // namespace QuavGame::Ultilities
