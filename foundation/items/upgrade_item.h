#pragma once
// A levelled upgrade: its saved part (name, id, level) and the price and value curves of its levels.
#include <string>

#include "foundation/records/currency_type.h"

namespace Base {

class UpgradeItemSave {
public:
    std::string name;
    std::string id;
    int currentLevel() const { return _currentLevel; }
    void SetcurrentLevel(int value) {
        if (value != _currentLevel) _currentLevel = value;
    }

private:
    int _currentLevel = 0;
};

class UpgradeItem : public UpgradeItemSave {
public:
    int maxLevel = 10;
    CurrencyType updateType = CurrencyType::Soft;
    int priceBase = 1000;
    int priceStep = 100;
    float priceScale = 1;
    int pay = 1;
    CurrencyType currencyType = CurrencyType::Soft;
    float valueBase = 250;
    float valueMax = 270;
    int rewardPointBase = 50;

    // floor(priceScale x (level x priceStep) + priceBase); also kept as the last price.
    int price();
    int lastPrice() const { return _lastPrice; }
    // (valueMax - valueBase) / maxLevel; 0 while maxLevel is 0 or less.
    float valueStep() const;
    float currentValue() const { return valueBase + valueStep() * static_cast<float>(currentLevel()); }
    float nextValue() const { return valueBase + valueStep() * static_cast<float>(currentLevel() + 1); }
    float maxValue() const { return valueBase + valueStep() * static_cast<float>(maxLevel); }
    float changedValue() const { return nextValue() - currentValue(); }
    bool isMax() const { return currentLevel() >= maxLevel; }
    // The base reward for every level reached, counting the first.
    int rewardPoint() const { return rewardPointBase * (currentLevel() + 1); }

private:
    int _lastPrice = 0;
};

}  // namespace Base
