#pragma once
// A level with its progress towards the next one.
namespace Base {

struct RecordMembers;

class LevelData {
public:
    float process() const { return _process; }
    void Setprocess(float value) {
        if (value != _process) _process = value;
    }
    // Never above levelMax.
    int level() const { return _level < levelMax ? _level : levelMax; }
    void Setlevel(int value) { _level = value; }

    int levelMax = 10;
    int processBase = 1000;
    int processStep = 0;
    float processScale = 1;

    // The progress needed for the next level.
    float processComplete() const;
    // process / processComplete; 0 while the target is 0 or less, so a broken target never levels up.
    float currentProcessPercent() const;
    bool isLevelUp() const { return currentProcessPercent() >= 1; }
    bool isLevelMax() const { return false; }

    // With enough progress: spend the target and go up one level.
    void LevelUp();

private:
    friend struct RecordMembers;
    float _process = 0;
    int _level = 1;
};

}  // namespace Base
