#pragma once
// The game's player record.
#include "foundation/records/level_data.h"
#include "foundation/records/user_data_base.h"

class UserData : public Base::UserDataBase {
public:
    UserData() { levelData.processScale = 2; }

    int totalWin = 0;
    int totalComplete = 0;
    bool isFirstTime = true;

    float levelPoint() const { return _levelPoint; }
    // Values of 0 or less are stored as 0.
    void SetlevelPoint(float value) { _levelPoint = value > 0 ? value : 0; }
    // 0 or less reads 0.1.
    float winPoint();
    void SetwinPoint(float value) { _winPoint = value; }
    // 0 or more reads -1.
    float losePoint();
    void SetlosePoint(float value) { _losePoint = value; }
    int winStreak() const { return _winStreak; }
    // A streak above 0 ends the other streak.
    void SetwinStreak(int value);
    int loseStreak() const { return _loseStreak; }
    void SetloseStreak(int value);

    Base::LevelData levelData;
    float shield = 0;
    int nitro = 0;

    // levelPoint += winPoint x winStreak + losePoint x loseStreak, then logs the result.
    void SetLevelPoint();

private:
    friend struct Base::RecordMembers;
    float _levelPoint = 0.5f;
    float _winPoint = 0.1f;
    float _losePoint = -1;
    int _winStreak = 0;
    int _loseStreak = 0;
};
