#include "gameplay/links/loading_background.h"

#include "gameplay/links/gui_manager_link.h"

namespace QuavGame::Ultilities {

engine::Routine ShowLoadingBackground(std::function<void()> onDoneLoad) {
    if (IGUIManager* gui = GUIManagerInstance()) {
        co_await gui->ShowBackground(std::move(onDoneLoad), false, 0, {});
    } else if (onDoneLoad) {
        onDoneLoad();
    }
}

void CloseLoadingBackground() {
    if (IGUIManager* gui = GUIManagerInstance()) gui->CloseBackGround();
}

}  // namespace QuavGame::Ultilities
