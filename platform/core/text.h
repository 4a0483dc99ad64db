#pragma once
// The runtime's text forms of values, used for log lines, labels and stored strings, so that every
// number and flag reads the same wherever it is printed. Invariant culture throughout: '.' decimal
// point, ',' digit groups, "NaN", "Infinity".
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// "True" / "False".
std::string Bool(bool value);

// The shortest text that reads back as the same value: "0.1", "1E-05", "3.4E+38", "-0", "NaN",
// "Infinity". Scientific form is used when the decimal exponent is below -4, or when the number has
// more integer digits than max(its significant digits, 7 for float / 15 for double).
std::string Float(float value);
std::string Double(double value);

std::string Int(std::int64_t value);

// Numeric format strings. Custom formats take '0' and '#' digit places, '.', ',' (digit groups, or
// thousands scaling when it stands just before the point or at the end), '%', '\' escapes and quoted
// literals: "0.00", "#0.0", "#,##0", "0%". Standard formats: "F<n>", "N<n>", "P<n>" (default n = 2).
// Halves round away from zero in custom formats after the value is taken to 15 significant digits
// (7 for float), so 1.005 formats "1.01" with "0.00"; standard formats round the exact value. A negative
// value keeps its sign when it rounds to zero ("-0.00"). Sections (';') and exponent places ("0E+0")
// are not supported and throw std::invalid_argument, as do other standard format letters.
std::string Format(double value, std::string_view format);
std::string Format(float value, std::string_view format);
std::string FormatInteger(std::int64_t value, std::string_view format);
template <std::integral T>
std::string Format(T value, std::string_view format) {
    return FormatInteger(static_cast<std::int64_t>(value), format);
}

// A duration given in seconds, rounded to the millisecond (halves away from zero), printed with a
// custom time-span format: "m\:ss", "mm\:ss", "hh\:mm\:ss". 'd'…'dddddddd' days, 'h'/'hh' hours
// (0-23), 'm'/'mm' minutes (0-59), 's'/'ss' seconds (0-59); '\' escapes and quoted literals. Negative
// durations print their absolute value without a sign. A NaN or out-of-range duration and an invalid
// format throw std::invalid_argument.
std::string TimeSpanFormat(double seconds, std::string_view format);

// ASCII letters only; other bytes (UTF-8 sequences) are left alone.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
// The pieces between separators, empty ones included: "a,,b" gives "a", "", "b".
std::vector<std::string> Split(std::string_view text, char separator);
// Ordinal comparisons.
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// Whether ',' digit groups are accepted in the integer part of a parsed number ("1,234").
enum class DigitGroups { Rejected, Allowed };

// Invariant-culture parsing: surrounding white space and a leading sign are accepted, anything else
// around the number is not. Integers reject overflow. Floats accept a decimal point and an exponent,
// "NaN" and "[+-]Infinity" (any letter case); values too large become infinity, as the runtime does.
std::optional<int> ParseInt(std::string_view text, DigitGroups groups = DigitGroups::Rejected);
std::optional<std::int64_t> ParseInt64(std::string_view text, DigitGroups groups = DigitGroups::Rejected);
std::optional<float> ParseFloat(std::string_view text, DigitGroups groups = DigitGroups::Allowed);
std::optional<double> ParseDouble(std::string_view text, DigitGroups groups = DigitGroups::Allowed);

}  // namespace engine::text
