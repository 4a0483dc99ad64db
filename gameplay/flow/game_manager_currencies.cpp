// The currencies as views over the stored settings, the damage and challenge events, and the
// delayed calls.
#include "foundation/settings/game_datas.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/owner_bound.h"

namespace QuavGame::Ultilities {

// The manager keeps no copy of the currencies; each getter reads the stored settings, so there is
// no second value to keep in step.
int GameManager::Money() const { return GameDatas::Money(); }
// Stores first and raises the event second, so a listener that reads Money() sees the new value.
// The event fires even when the value is unchanged, and no range is enforced here, so callers such
// as the repair purchase check the balance themselves. The other currency setters keep the same
// order.
void GameManager::SetMoney(int value) {
    GameDatas::SetMoney(value);
    OnMoneyChanged();
}

int GameManager::Diamond() const { return GameDatas::Diamond(); }
void GameManager::SetDiamond(int value) {
    GameDatas::SetDiamond(value);
    OnDiamondChanged();
}

int GameManager::DistanceTravel() const { return GameDatas::Distance(); }
void GameManager::SetDistanceTravel(int value) {
    GameDatas::SetDistance(value);
    OnDistanceChanged();
}

int GameManager::Nitro() const { return GameDatas::Nitro(); }
void GameManager::SetNitro(int value) {
    GameDatas::SetNitro(value);
    OnNitroChanged();
}

// The damage triggers only pass the report on to the listeners; nothing is remembered here, so a
// listener that subscribes later does not learn of earlier damage.
void GameManager::TriggerFrontBumperDamage(bool isBreak) { onFrontBumperDamage(isBreak); }
void GameManager::TriggerRearBumperDamage(bool isBreak) { onRearBumperDamage(isBreak); }
void GameManager::TriggerLeftDoorDamage(bool isBreak) { onLeftDoorDamage(isBreak); }
void GameManager::TriggerRightDoorDamage(bool isBreak) { onRightDoorDamage(isBreak); }
void GameManager::TriggerLeftFenderDamage(bool isBreak) { onLeftFenderDamage(isBreak); }
void GameManager::TriggerRightFenderDamage(bool isBreak) { onRightFenderDamage(isBreak); }
// Wheels report a number where the body parts report a broken flag.
void GameManager::TriggerFrontLeftWheelDamage(float heath) { onFrontLeftWheelDamage(heath); }
void GameManager::TriggerFrontRightWheelDamage(float heath) { onFrontRightWHeelDamage(heath); }
void GameManager::TriggerRearLeftWheelrDamage(float heath) { onRearLeftWheelDamage(heath); }
void GameManager::TriggerRearRightWheelDamage(float heath) { onRearRightWheelDamage(heath); }

// The routine runs on the GameManager instance, not on the caller, so the wait does not depend on
// the caller. A callback that touches another object should use the overload with an owner.
void GameManager::DelayFucn(float timeDelay, std::function<void()> onWaitDone, bool ignoreTimeScale) {
    Instance()->StartCoroutine(IDelay(timeDelay, std::move(onWaitDone), ignoreTimeScale));
}

void GameManager::DelayFucn(const engine::Object& owner, float timeDelay, std::function<void()> onWaitDone,
                            bool ignoreTimeScale) {
    DelayFucn(timeDelay, engine::OwnerBound<void()>(owner, std::move(onWaitDone)), ignoreTimeScale);
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference would dangle after the first co_await.
engine::Routine GameManager::IDelay(float timeDelay, std::function<void()> onWaitDone, bool ignoreTimeScale) {
    if (ignoreTimeScale) {
        co_await engine::RealSeconds(timeDelay);
    } else {
        co_await engine::Seconds(timeDelay);
    }
    // An empty callback is allowed and turns the routine into a plain wait.
    if (onWaitDone) onWaitDone();
}

void GameManager::DelayFucns(float timeDelay1, float timeDelay2, std::function<void()> onWaitDone1,
                             std::function<void()> onWaitDone2, bool ignoreTimeScale) {
    GameManager* manager = Instance();
    manager->StartCoroutine(
        manager->IDelay2(timeDelay1, timeDelay2, std::move(onWaitDone1), std::move(onWaitDone2), ignoreTimeScale));
}

void GameManager::DelayFucns(const engine::Object& owner, float timeDelay1, float timeDelay2,
                             std::function<void()> onWaitDone1, std::function<void()> onWaitDone2,
                             bool ignoreTimeScale) {
    DelayFucns(timeDelay1, timeDelay2, engine::OwnerBound<void()>(owner, std::move(onWaitDone1)),
               engine::OwnerBound<void()>(owner, std::move(onWaitDone2)), ignoreTimeScale);
}

// The waits run one after the other, and the second starts only when the first callback has
// returned. With delays of 1 and 2 seconds the callbacks run at about 1 and 3 seconds.
engine::Routine GameManager::IDelay2(float timeDelay1, float timeDelay2, std::function<void()> onWaitDone1,
                                     std::function<void()> onWaitDone2, bool ignoreTimeScale) {
    co_await IDelay(timeDelay1, std::move(onWaitDone1), ignoreTimeScale);
    co_await IDelay(timeDelay2, std::move(onWaitDone2), ignoreTimeScale);
}

}  // namespace QuavGame::Ultilities
