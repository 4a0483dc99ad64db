#include "foundation/items/item_data.h"

#include <optional>

#include "platform/core/prefs.h"
#include "platform/core/text.h"

namespace Base {

DateTime ItemData::timeTrial() {
    if (_timeTrial == 0) {
        const std::optional<int64_t> stored =
            engine::text::ParseInt64(engine::Prefs::GetString(id, "0"), engine::text::DigitGroups::Allowed);
        if (stored && *stored > 0) _timeTrial = *stored;
    }
    return DateTime{_timeTrial};
}

void ItemData::SettimeTrial(DateTime value) {
    _timeTrial = value.ticks;
    engine::Prefs::SetString(id, engine::text::Int(value.ticks));
    engine::Prefs::Save();
}

}  // namespace Base
