#pragma once
// The item records of a shop collection. ItemData: identity, how it is unlocked and paid for, whether
// it is owned and selected, a use count and the end of a trial period kept in the settings store under
// its id. SpecialItem: an item shown by an object template of its own.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/date_time.h"
#include "foundation/records/currency_type.h"

namespace Base {

class ItemData {
public:
    virtual ~ItemData() = default;
    // The class name, for log lines.
    virtual std::string_view TypeName() const { return "ItemData"; }

    // An item without a name does not count as current.
    std::string name;
    // Also the settings key of the trial time.
    std::string id;
    std::string idThumb;
    int index = 0;
    std::string description;
    bool isPublish = true;
    CurrencyType unlock = CurrencyType::Level;
    int unlockPrice = 1;
    bool isUnlocked = false;
    CurrencyType currencyType = CurrencyType::Soft;
    int price = 1;
    CurrencyType isOwnerBy = CurrencyType::Soft;
    int isOwnerPay = 0;
    bool isOwner = false;
    bool isSelected = false;
    // The favourite is the item with the highest count.
    int count = -1;

    // The end of the trial; read from the settings store on first use. A stored text that is not a
    // tick count reads as no trial.
    DateTime timeTrial();
    // Stores the tick count as decimal text under the id and writes the store to disk at once.
    void SettimeTrial(DateTime value);
    bool isTrial() { return timeTrial() > DateTime::Now(); }

private:
    int64_t _timeTrial = 0;
};

class SpecialItem {
public:
    std::string id;
    std::string prefabName;
};

}  // namespace Base
