#include "foundation/core/date_time.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Base {

namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    const std::chrono::sys_days first{std::chrono::year{1} / 1 / 1};
    return (date - first).count();
}

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86'400;

struct Parts {
    int year, month, day, hour, minute, second;
};

Parts Split(int64_t ticks) {
    const std::chrono::sys_days first{std::chrono::year{1} / 1 / 1};
    const std::chrono::year_month_day date{first + std::chrono::days{ticks / kTicksPerDay}};
    const int64_t seconds = (ticks % kTicksPerDay) / DateTime::kTicksPerSecond;
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

std::optional<int> Number(std::string_view text, size_t digits) {
    if (text.size() != digits) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return engine::text::ParseInt(text);
}

// "HH:mm" or "HH:mm:ss".
bool ParseTime(std::string_view text, Parts& parts) {
    const std::vector<std::string> pieces = engine::text::Split(text, ':');
    if (pieces.size() < 2 || pieces.size() > 3) return false;
    auto hour = Number(pieces[0], pieces[0].size() == 1 ? 1 : 2);
    auto minute = Number(pieces[1], 2);
    auto second = pieces.size() == 3 ? Number(pieces[2], 2) : std::optional<int>(0);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return false;
    parts.hour = *hour;
    parts.minute = *minute;
    parts.second = *second;
    return true;
}

bool ParseDate(std::string_view text, Parts& parts) {
    std::optional<int> year, month, day;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        year = Number(text.substr(0, 4), 4);
        month = Number(text.substr(5, 2), 2);
        day = Number(text.substr(8, 2), 2);
    } else if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        month = Number(text.substr(0, 2), 2);
        day = Number(text.substr(3, 2), 2);
        year = Number(text.substr(6, 4), 4);
    }
    if (!year || !month || !day || *year < 1) return false;
    const std::chrono::year_month_day date{std::chrono::year{*year} / *month / *day};
    if (!date.ok()) return false;
    parts.year = *year;
    parts.month = *month;
    parts.day = *day;
    return true;
}

std::string TwoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

DateTime DateTime::Now() {
    static const int64_t anchor = [] {
        const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
        const int64_t unix_ticks = std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count() * 10;
        return DaysFromCivil(1970, 1, 1) * kTicksPerDay + unix_ticks;
    }();
    const double real = engine::Engine::Current() ? engine::Time::realtimeSinceStartupAsDouble() : 0.0;
    return DateTime{anchor}.AddSeconds(real);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    return DateTime{DaysFromCivil(year, month, day) * kTicksPerDay +
                    (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = engine::text::Trim(text);
    Parts parts{1, 1, 1, 0, 0, 0};
    const size_t split = text.find_first_of(" T");
    if (!ParseDate(text.substr(0, split), parts)) return std::nullopt;
    if (split != std::string_view::npos && !ParseTime(engine::text::Trim(text.substr(split + 1)), parts))
        return std::nullopt;
    return FromParts(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
}

std::string DateTime::ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::Format(std::string_view format) const {
    const Parts parts = Split(ticks);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("yyyy")) {
            char year[8];
            std::snprintf(year, sizeof year, "%04d", parts.year);
            out += year;
            i += 4;
        } else if (rest.starts_with("MM")) {
            out += TwoDigits(parts.month), i += 2;
        } else if (rest.starts_with("dd")) {
            out += TwoDigits(parts.day), i += 2;
        } else if (rest.starts_with("HH")) {
            out += TwoDigits(parts.hour), i += 2;
        } else if (rest.starts_with("mm")) {
            out += TwoDigits(parts.minute), i += 2;
        } else if (rest.starts_with("ss")) {
            out += TwoDigits(parts.second), i += 2;
        } else {
            out += format[i++];
        }
    }
    return out;
}

}  // namespace Base
