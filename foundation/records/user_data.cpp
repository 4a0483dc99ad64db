#include "foundation/records/user_data.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/text.h"

float UserData::winPoint() {
    if (!(_winPoint > 0)) _winPoint = 0.1f;
    return _winPoint;
}

float UserData::losePoint() {
    if (!(_losePoint < 0)) _losePoint = -1;
    return _losePoint;
}

void UserData::SetwinStreak(int value) {
    _winStreak = value;
    if (value > 0) _loseStreak = 0;
}

void UserData::SetloseStreak(int value) {
    _loseStreak = value;
    if (value > 0) _winStreak = 0;
}

void UserData::SetLevelPoint() {
    const float win = winPoint();
    const float lose = losePoint();
    SetlevelPoint(_levelPoint + win * static_cast<float>(_winStreak) + lose * static_cast<float>(_loseStreak));
    engine::Log::Info("Set Level Point: winStreak: " + engine::text::Int(_winStreak) +
                      " loseStreak: " + engine::text::Int(_loseStreak) +
                      " levelPoint: " + engine::text::Float(_levelPoint));
}
