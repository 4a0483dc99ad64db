#include "foundation/records/game_config_base.h"

namespace Base {

namespace {
// Replaces an invalid stored value with the fallback, keeping the fallback.
template <class T, class Invalid>
T Repaired(T& stored, Invalid invalid, T fallback) {
    if (invalid(stored)) stored = fallback;
    return stored;
}
}  // namespace

int GameConfigBase::adShowFromLevel() {
    return Repaired(_adShowFromLevel, [](int v) { return v < 0; }, 0);
}

int GameConfigBase::rewardLevel() {
    return Repaired(_rewardLevel, [](int v) { return v <= 0; }, 10);
}

void GameConfigBase::SetrewardLevel(int value) {
    if (value > 0) _rewardLevel = value;
}

int GameConfigBase::rewardByAd() {
    return Repaired(_rewardByAd, [](int v) { return v <= 0; }, 100);
}

void GameConfigBase::SetrewardByAd(int value) {
    if (value > 0) _rewardByAd = value;
}

float GameConfigBase::rewardLevelScale() {
    return Repaired(_rewardLevelScale, [](float v) { return !(v > 0); }, 0.05f);
}

void GameConfigBase::SetrewardLevelScale(float value) {
    if (value > 0) _rewardLevelScale = value;
}

int GameConfigBase::reviceCountDown() {
    return Repaired(_reviceCountDown, [](int v) { return v < 0; }, 5);
}

int GameConfigBase::reviceCountMax() {
    return Repaired(_reviceCountMax, [](int v) { return v < 0; }, 0);
}

int GameConfigBase::reviceNoThankCountDown() {
    return Repaired(_reviceNoThankCountDown, [](int v) { return v < 0; }, 2);
}

}  // namespace Base
