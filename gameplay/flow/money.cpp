#include "gameplay/flow/money.h"

#include "foundation/sound/sound_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/free_roam_hud_link.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace QuavGame::Ultilities {

void Money::Arm(bool armed) {
    if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(armed);
    if (engine::GameObject* visuals = allParticles.get()) visuals->SetActive(armed);
}

void Money::MoneyCollision() {
    // A pickup already used this life (two touches in one step) pays nothing more.
    if (engine::BoxCollider* box = boxCollider.get(); box && !box->enabled()) return;
    Arm(false);
    SoundManager::Instance()->PlaySound(SoundName::MoneyHit, AudioSetting::Default, 1);
    GameManager* flow = GameManager::Instance();
    flow->SetMoney(flow->Money() + kAmount);
    if (flow->gameMode == GAMEMODE::Tutorial) {
        if (IFreeRoamHud* hud = FreeRoamHud()) {
            const int count = hud->currentMoneyTutorialCount() + 1;
            if (count <= hud->maxMoneyTutorialCount()) hud->UpdateTextMoneyTutorial(count, hud->maxMoneyTutorialCount());
        }
        return;
    }
    Invoke("Rearm", kRearm, [this] { Arm(true); });
}

}  // namespace QuavGame::Ultilities
