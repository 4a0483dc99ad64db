#include "foundation/items/upgrade_item.h"

#include <cmath>

namespace Base {

int UpgradeItem::price() {
    _lastPrice = static_cast<int>(
        std::floor(priceScale * static_cast<float>(currentLevel() * priceStep) + static_cast<float>(priceBase)));
    return _lastPrice;
}

float UpgradeItem::valueStep() const {
    return maxLevel > 0 ? (valueMax - valueBase) / static_cast<float>(maxLevel) : 0.0f;
}

}  // namespace Base
