#include "foundation/records/level_data.h"

#include <cmath>

namespace Base {

float LevelData::processComplete() const {
    return static_cast<float>(processBase) +
           std::floor(processScale * static_cast<float>(level() * processStep));
}

float LevelData::currentProcessPercent() const {
    const float target = processComplete();
    return target > 0 ? _process / target : 0.0f;
}

void LevelData::LevelUp() {
    if (!isLevelUp()) return;
    Setprocess(_process - processComplete());
    _level = level() + 1;
}

}  // namespace Base
