#include "ui/timeline/time_line_home.h"

#include "ui/garage/canvas_home.h"
#include "ui/garage/item_base.h"

namespace QuavGame::Ultilities {

void TimeLineHome::Awake() {
    if (engine::PlayableDirector* director = playableDirector.get())
        stopped_ = director->stopped.Scoped([this](engine::PlayableDirector&) { OnStopped(); });
}

void TimeLineHome::StartTimeLine() {
    if (engine::PlayableDirector* director = playableDirector.get()) director->Play();
}

void TimeLineHome::OnStopped() {
    // The director also stops when the scene goes; the canvas may be gone by then.
    CanvasHome* home = HomeCanvas();
    if (!home) return;
    home->ShowCanvasHomeWithFade(true);
    if (ItemBase* item = home->lastItem.get(); item && item->upgradeType == UPGRADETYPE::Vehicle)
        home->ShowCustomizeButton(true);
}

}  // namespace QuavGame::Ultilities
