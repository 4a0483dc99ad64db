#include "ui/timeline/time_line_tutorial.h"

#include "foundation/settings/game_datas.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "ui/canvas/canvas_game.h"

namespace QuavGame::Ultilities {

namespace {

CanvasGame* Hud() { return dynamic_cast<CanvasGame*>(GameHud()); }

}  // namespace

void TimeLineTutorial::Start() {
    if (engine::PlayableDirector* director = playableDirector.get())
        stopped_ = director->stopped.Scoped([this](engine::PlayableDirector&) { OnStopped(); });
    StartCoroutine(ICountMoney());
}

engine::Routine TimeLineTutorial::ICountMoney() {
    // The level's own HUD: the arrival opens it after the load, in place of the previous scene's.
    const engine::Ref<CanvasGame> previous(Hud());
    auto ownHud = [previous] { return Hud() && Hud() != previous.get(); };
    co_await engine::Until{ownHud};
    CanvasGame* hud = Hud();
    for (const engine::Ref<engine::Transform>& pickups : moneyCount)
        if (pickups) hud->maxMoneyTutorial += pickups->childCount();
}

void TimeLineTutorial::OnStopped() {
    // A director also stops when its scene goes: leaving mid-intro opens nothing and stores nothing.
    CanvasGame* hud = Hud();
    const auto* flow = engine::FindObjectOfType<GameManager>();
    if (!hud || !flow || flow->isLoading) return;
    hud->ShowInitGameGUI(true, true);
    hud->UpdateTextMoneyTutorial(0, hud->maxMoneyTutorial);
    GameDatas::SetTutorialFirstime("true");
    if (engine::PlayableDirector* director = playableDirector.get()) director->gameObject().SetActive(false);
}

}  // namespace QuavGame::Ultilities
