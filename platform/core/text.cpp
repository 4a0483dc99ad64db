#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace engine::text {

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... × 10^scale. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros
    int scale = 0;
};

// Reads std::to_chars output in scientific ("-1.25e+08") or fixed ("-0.0125") form.
Decimal ReadCharsOutput(std::string_view chars) {
    Decimal d;
    size_t i = 0;
    if (i < chars.size() && chars[i] == '-') {
        d.negative = true;
        ++i;
    }
    int integerDigits = 0;
    bool afterPoint = false;
    for (; i < chars.size() && chars[i] != 'e'; ++i) {
        if (chars[i] == '.') {
            afterPoint = true;
            continue;
        }
        d.digits += chars[i];
        if (!afterPoint) ++integerDigits;
    }
    int exponent = 0;
    if (i < chars.size()) {
        std::string_view written = chars.substr(i + 1);
        if (!written.empty() && written[0] == '+') written.remove_prefix(1);
        std::from_chars(written.data(), written.data() + written.size(), exponent);
    }
    size_t leadingZeros = d.digits.find_first_not_of('0');
    if (leadingZeros == std::string::npos) {
        d.digits.clear();
        return d;
    }
    d.digits.erase(0, leadingZeros);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.scale = integerDigits - static_cast<int>(leadingZeros) + exponent;
    return d;
}

template <class T>
Decimal Shortest(T value) {
    std::array<char, 64> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return ReadCharsOutput(std::string_view(buffer.data(), result.ptr));
}

// The value correctly rounded to a number of significant digits.
Decimal Significant(double value, int digits) {
    std::array<char, 64> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, digits - 1);
    return ReadCharsOutput(std::string_view(buffer.data(), result.ptr));
}

// The value correctly rounded to a number of digits after the point.
Decimal FixedDigits(double value, int decimals) {
    std::string buffer(std::numeric_limits<double>::max_exponent10 + decimals + 8, '\0');
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return ReadCharsOutput(std::string_view(buffer.data(), result.ptr));
}

Decimal IntegerDigits(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps the digits before position `keep` (counted from the first digit), rounding half up on the
// digit there. A value that rounds away entirely becomes zero (its sign is kept).
void RoundDigits(Decimal& d, int keep) {
    int length = static_cast<int>(d.digits.size());
    if (keep < 0) {
        d.digits.clear();
    } else if (keep < length) {
        bool up = d.digits[static_cast<size_t>(keep)] >= '5';
        d.digits.resize(static_cast<size_t>(keep));
        if (up) {
            while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
            if (d.digits.empty()) {
                // GCC 12 at -O2 and above reports an overlap in this string assignment that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
                d.digits = "1";
#pragma GCC diagnostic pop
                ++d.scale;
            } else {
                ++d.digits.back();
            }
        }
        size_t last = d.digits.find_last_not_of('0');
        d.digits.erase(last == std::string::npos ? 0 : last + 1);
    }
    if (d.digits.empty()) d.scale = 0;
}

// The digit worth 10^place (place -1 is the first after the point).
char DigitAtPlace(const Decimal& d, int place) {
    int index = d.scale - 1 - place;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(index)];
}

std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// The runtime's general form of a shortest round-trip decimal.
std::string GeneralText(const Decimal& d, int precision) {
    std::string out = d.negative ? "-" : "";
    if (d.digits.empty()) return out + "0";
    int digitCount = static_cast<int>(d.digits.size());
    if (d.scale > std::max(digitCount, precision) || d.scale < -3) {
        out += d.digits[0];
        // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        if (digitCount > 1) out += "." + d.digits.substr(1);
#pragma GCC diagnostic pop
        int exponent = d.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        std::string exponentDigits = std::to_string(std::abs(exponent));
        if (exponentDigits.size() < 2) out += '0';
        return out + exponentDigits;
    }
    if (d.scale <= 0) return out + "0." + std::string(static_cast<size_t>(-d.scale), '0') + d.digits;
    for (int place = d.scale - 1; place >= 0; --place) out += DigitAtPlace(d, place);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (digitCount > d.scale) out += "." + d.digits.substr(static_cast<size_t>(d.scale));
#pragma GCC diagnostic pop
    return out;
}

// --- format strings -------------------------------------------------------------------------

// One element of a format string: a character with a meaning, or literal text (escaped or quoted).
struct Token {
    char ch = 0;
    std::string_view literal;
    bool isLiteral = false;
};

struct Tokens {
    std::vector<Token> tokens;
    bool wellFormed = true;  // no unterminated quote, no trailing '\'
};

Tokens Tokenize(std::string_view format) {
    Tokens result;
    for (size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '\\') {
            if (i + 1 < format.size()) {
                result.tokens.push_back({0, format.substr(i + 1, 1), true});
                ++i;
            } else {
                result.wellFormed = false;
            }
        } else if (ch == '\'' || ch == '"') {
            size_t end = format.find(ch, i + 1);
            if (end == std::string_view::npos) {
                result.wellFormed = false;
                end = format.size();
            }
            result.tokens.push_back({0, format.substr(i + 1, end - i - 1), true});
            i = end;
        } else {
            result.tokens.push_back({ch, {}, false});
        }
    }
    return result;
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + std::string(why));
}

// What a custom numeric format asks for, from one pass over it.
struct CustomLayout {
    int places = 0;              // '0' and '#' places in all
    int placesBeforePoint = -1;  // those before the first '.'
    int firstZero = INT_MAX;     // index of the first '0' place
    int afterLastZero = 0;       // index after the last '0' place
    int scaleAdjust = 0;         // powers of ten added by '%' and taken by scaling ','
    bool groups = false;
};

CustomLayout ReadCustomLayout(const std::vector<Token>& tokens, std::string_view format) {
    CustomLayout layout;
    int commaPlace = -1;
    int commaCount = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.isLiteral) continue;
        switch (token.ch) {
            case '#':
                ++layout.places;
                break;
            case '0':
                if (layout.firstZero == INT_MAX) layout.firstZero = layout.places;
                ++layout.places;
                layout.afterLastZero = layout.places;
                break;
            case '.':
                if (layout.placesBeforePoint < 0) layout.placesBeforePoint = layout.places;
                break;
            case ',':
                if (layout.places > 0 && layout.placesBeforePoint < 0) {
                    if (commaPlace == layout.places) {
                        ++commaCount;
                        break;
                    }
                    if (commaPlace >= 0) layout.groups = true;
                    commaPlace = layout.places;
                    commaCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case ';':
                BadFormat(format, "sections are not supported");
            case 'E':
            case 'e': {
                auto charAt = [&](size_t at) {
                    return at < tokens.size() && !tokens[at].isLiteral ? tokens[at].ch : '\0';
                };
                char next = charAt(i + 1);
                if (next == '0' || ((next == '+' || next == '-') && charAt(i + 2) == '0'))
                    BadFormat(format, "exponent places are not supported");
                break;
            }
            default:
                break;
        }
    }
    if (layout.placesBeforePoint < 0) layout.placesBeforePoint = layout.places;
    if (commaPlace >= 0) {
        if (commaPlace == layout.placesBeforePoint)
            layout.scaleAdjust -= 3 * commaCount;
        else
            layout.groups = true;
    }
    return layout;
}

std::string CustomText(Decimal d, bool floating, std::string_view format) {
    Tokens parsed = Tokenize(format);
    CustomLayout layout = ReadCustomLayout(parsed.tokens, format);
    if (!d.digits.empty()) {
        d.scale += layout.scaleAdjust;
        RoundDigits(d, d.scale + layout.places - layout.placesBeforePoint);
    }
    if (d.digits.empty() && !floating) d.negative = false;

    const int minIntegerDigits =
        layout.firstZero < layout.placesBeforePoint ? layout.placesBeforePoint - layout.firstZero : 0;
    const int lastPlace =
        layout.afterLastZero > layout.placesBeforePoint ? layout.placesBeforePoint - layout.afterLastZero : 0;
    int place = std::max(d.scale, layout.placesBeforePoint);  // 1 = units, 0 = first after the point
    int excess = d.scale - layout.placesBeforePoint;          // > 0: integer digits without a place of their own
    size_t next = 0;
    bool pointWritten = false;
    std::string out;

    auto put = [&](char digit) {
        out += digit;
        if (layout.groups && place > 1 && (place - 1) % 3 == 0) out += ',';
        --place;
    };
    auto nextDigit = [&]() { return next < d.digits.size() ? d.digits[next++] : '0'; };

    for (const Token& token : parsed.tokens) {
        if (token.isLiteral) {
            out += token.literal;
            continue;
        }
        char ch = token.ch;
        if (excess > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            for (; excess > 0; --excess) put(nextDigit());
        }
        switch (ch) {
            case '#':
            case '0':
                if (excess < 0) {
                    ++excess;
                    if (place <= minIntegerDigits)
                        put('0');
                    else
                        --place;
                } else if (next < d.digits.size() || place > lastPlace) {
                    put(nextDigit());
                } else {
                    --place;
                }
                break;
            case '.':
                if (place == 0 && !pointWritten &&
                    (lastPlace < 0 || (layout.placesBeforePoint < layout.places && next < d.digits.size()))) {
                    out += '.';
                    pointWritten = true;
                }
                break;
            case ',':
                break;
            default:
                out += ch;
                break;
        }
    }
    if (d.negative && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

// Fixed-point text of a decimal already rounded to `decimals` places.
std::string FixedText(const Decimal& d, int decimals, bool groups) {
    std::string out = d.negative ? "-" : "";
    for (int place = std::max(d.scale, 1) - 1; place >= 0; --place) {
        out += DigitAtPlace(d, place);
        if (groups && place > 0 && place % 3 == 0) out += ',';
    }
    if (decimals > 0) out += '.';
    for (int place = -1; place >= -decimals; --place) out += DigitAtPlace(d, place);
    return out;
}

// A standard format: one letter and an optional precision ("F2", "N0", "P").
struct StandardFormat {
    char letter = 0;  // upper case
    int precision = 2;
    // Places after the point at which the value is rounded; percent shows two of them before it.
    int Cutoff() const { return precision + (letter == 'P' ? 2 : 0); }
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::optional<StandardFormat> ReadStandardFormat(std::string_view format) {
    if (format.empty() || !IsLetter(format[0])) return std::nullopt;
    std::string_view precision = format.substr(1);
    if (!std::all_of(precision.begin(), precision.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    StandardFormat standard;
    standard.letter = static_cast<char>(format[0] & ~0x20);
    if (standard.letter != 'F' && standard.letter != 'N' && standard.letter != 'P')
        BadFormat(format, "unsupported standard format");
    if (!precision.empty()) {
        if (precision.size() > 2) BadFormat(format, "precision above 99 is not supported");
        std::from_chars(precision.data(), precision.data() + precision.size(), standard.precision);
    }
    return standard;
}

// Standard format text of a decimal already rounded at the format's cutoff.
std::string StandardText(const StandardFormat& standard, Decimal d) {
    const bool percent = standard.letter == 'P';
    if (percent && !d.digits.empty()) d.scale += 2;
    std::string out = FixedText(d, standard.precision, standard.letter != 'F');
    return percent ? out + " %" : out;
}

std::string FormatFloating(double value, int customPrecision, std::string_view format) {
    if (auto special = NonFiniteText(value)) return *special;
    if (auto standard = ReadStandardFormat(format))
        return StandardText(*standard, FixedDigits(value, standard->Cutoff()));
    return CustomText(Significant(value, customPrecision), true, format);
}

// --- time spans -----------------------------------------------------------------------------

std::string Padded(std::uint64_t value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// --- parsing --------------------------------------------------------------------------------

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips white space and a sign; returns false when nothing is left.
bool ReadSign(std::string_view& text, bool& negative) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    return !text.empty();
}

std::optional<std::int64_t> ParseInteger(std::string_view text, DigitGroups groups, std::int64_t min,
                                         std::int64_t max) {
    bool negative;
    if (!ReadSign(text, negative) || !IsDigit(text[0])) return std::nullopt;
    const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(min) : static_cast<std::uint64_t>(max);
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c == ',' && groups == DigitGroups::Allowed) continue;
        if (!IsDigit(c)) return std::nullopt;
        std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, DigitGroups groups) {
    bool negative;
    if (!ReadSign(text, negative)) return std::nullopt;
    const T sign = negative ? T(-1) : T(1);
    if (EqualsIgnoringCase(text, "Infinity")) return sign * std::numeric_limits<T>::infinity();
    if (EqualsIgnoringCase(text, "NaN") && !negative) return std::numeric_limits<T>::quiet_NaN();

    std::string digits;  // significant digits of the mantissa
    int exponent = 0;    // value = digits × 10^exponent
    size_t i = 0;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!digits.empty() || c != '0') digits += c;
        } else if (!(c == ',' && groups == DigitGroups::Allowed && anyDigit)) {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            anyDigit = true;
            if (!digits.empty() || text[i] != '0') digits += text[i];
            --exponent;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        int written = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) written = std::min(written * 10 + (text[i] - '0'), 1'000'000);
        exponent += negativeExponent ? -written : written;
    }
    if (i != text.size()) return std::nullopt;
    if (digits.empty()) return sign * T(0);

    // Far beyond the type's range either way: no need to hand the text on.
    const int magnitude = static_cast<int>(digits.size()) + exponent;
    if (magnitude > 400) return sign * std::numeric_limits<T>::infinity();
    if (magnitude < -400) return sign * T(0);
    digits += 'e' + std::to_string(exponent);
    T value{};
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::scientific);
    if (result.ec == std::errc::result_out_of_range) value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    return sign * value;
}

}  // namespace

std::string Bool(bool value) { return value ? "True" : "False"; }

std::string Float(float value) {
    if (auto special = NonFiniteText(value)) return *special;
    return GeneralText(Shortest(value), 7);
}

std::string Double(double value) {
    if (auto special = NonFiniteText(value)) return *special;
    return GeneralText(Shortest(value), 15);
}

std::string Int(std::int64_t value) { return std::to_string(value); }

std::string Format(double value, std::string_view format) {
    if (format.empty()) return Double(value);
    return FormatFloating(value, 15, format);
}

std::string Format(float value, std::string_view format) {
    if (format.empty()) return Float(value);
    return FormatFloating(value, 7, format);
}

std::string FormatInteger(std::int64_t value, std::string_view format) {
    if (format.empty()) return Int(value);
    if (auto standard = ReadStandardFormat(format)) return StandardText(*standard, IntegerDigits(value));
    return CustomText(IntegerDigits(value), false, format);
}

std::string TimeSpanFormat(double seconds, std::string_view format) {
    // Whole milliseconds, as a duration built from seconds holds them.
    constexpr double kMaxMilliseconds = 922337203685477.0;
    double milliseconds = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
    if (std::isnan(milliseconds) || std::abs(milliseconds) > kMaxMilliseconds)
        throw std::invalid_argument("duration out of range: " + Double(seconds) + " s");
    std::uint64_t total = static_cast<std::uint64_t>(std::abs(std::trunc(milliseconds)));

    Tokens parsed = Tokenize(format);
    if (!parsed.wellFormed) BadFormat(format, "unterminated quote or escape");
    std::string out;
    for (size_t i = 0; i < parsed.tokens.size();) {
        const Token& token = parsed.tokens[i];
        if (token.isLiteral) {
            out += token.literal;
            ++i;
            continue;
        }
        size_t count = 1;
        while (i + count < parsed.tokens.size() && !parsed.tokens[i + count].isLiteral &&
               parsed.tokens[i + count].ch == token.ch)
            ++count;
        i += count;
        switch (token.ch) {
            case 'd':
                if (count > 8) BadFormat(format, "too many 'd'");
                out += Padded(total / 86'400'000, count);
                break;
            case 'h':
                if (count > 2) BadFormat(format, "too many 'h'");
                out += Padded(total / 3'600'000 % 24, count);
                break;
            case 'm':
                if (count > 2) BadFormat(format, "too many 'm'");
                out += Padded(total / 60'000 % 60, count);
                break;
            case 's':
                if (count > 2) BadFormat(format, "too many 's'");
                out += Padded(total / 1000 % 60, count);
                break;
            default:
                BadFormat(format, std::string("unexpected '") + token.ch + "' (escape literal characters with '\\')");
        }
    }
    return out;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::optional<int> ParseInt(std::string_view text, DigitGroups groups) {
    auto value = ParseInteger(text, groups, INT_MIN, INT_MAX);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, DigitGroups groups) {
    return ParseInteger(text, groups, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max());
}

std::optional<float> ParseFloat(std::string_view text, DigitGroups groups) {
    return ParseFloating<float>(text, groups);
}

std::optional<double> ParseDouble(std::string_view text, DigitGroups groups) {
    return ParseFloating<double>(text, groups);
}

}  // namespace engine::text
