#include "foundation/extensions/date_extensions.h"

#include <cstdio>

namespace Base {

DateTime ToDateTime(std::string_view text) { return DateTime::Parse(text).value_or(DateTime::MinValue()); }

std::string ToCountDown(DateTime point) {
    const int64_t span = point.ticks - DateTime::Now().ticks;
    if (span <= 0) return {};
    const int64_t seconds = span / DateTime::kTicksPerSecond;
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    char text[16];
    if (hours <= 0) {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    }
    return text;
}

}  // namespace Base
