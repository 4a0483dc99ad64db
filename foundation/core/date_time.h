#pragma once
// A date and time as the runtime counts it: ticks of 100 ns since 0001-01-01 00:00 (tick 0 is the
// smallest date). Now() advances with the engine's real clock from the wall time of its first use, so
// tests drive dates with their virtual clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static DateTime Now();
    static constexpr DateTime MinValue() { return DateTime{0}; }
    // Days are not range-checked beyond 1..31; callers pass real dates.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm[:ss]" or the invariant "MM/dd/yyyy[ HH:mm[:ss]]".
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime AddSeconds(double seconds) const {
        return DateTime{ticks + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond))};
    }
    // The invariant form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A custom form with yyyy, MM, dd, HH, mm and ss; other characters are copied.
    std::string Format(std::string_view format) const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace Base
