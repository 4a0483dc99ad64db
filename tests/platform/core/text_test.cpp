#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>

namespace text = engine::text;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(TextForms, BoolReadsTrueFalse) {
    EXPECT_EQ(text::Bool(true), "True");
    EXPECT_EQ(text::Bool(false), "False");
}

TEST(TextForms, DoubleShortestRoundTrip) {
    const DoubleCase cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {3.4e38, "3.4E+38"},
        {1.0, "1"},
        {100.0, "100"},
        {-123.456, "-123.456"},
        {-0.0, "-0"},
        {0.0, "0"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345.6, "123456789012345.6"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::Double(c.value), c.expected) << c.expected;
}

TEST(TextForms, FloatShortestRoundTrip) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1e-5f, "1E-05"},
        {3.4e38f, "3.4E+38"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {1.0f, "1"},
        {-0.0f, "-0"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.2345679E+08"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::Float(c.value), c.expected) << c.expected;
}

// Every finite value must read back bit for bit from its text.
TEST(TextForms, ShortestFormsParseBackExactly) {
    std::mt19937_64 random(1234);
    for (int i = 0; i < 20000; ++i) {
        const auto d = std::bit_cast<double>(random());
        if (std::isfinite(d)) {
            auto back = text::ParseDouble(text::Double(d));
            ASSERT_TRUE(back) << text::Double(d);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(d)) << text::Double(d);
        }
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(f)) {
            auto back = text::ParseFloat(text::Float(f));
            ASSERT_TRUE(back) << text::Float(f);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << text::Float(f);
        }
    }
}

TEST(TextForms, CustomNumericFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        // Taken to 15 significant digits first, then halves round away from zero.
        {1.005, "0.00", "1.01"},
        {2.5, "0.00", "2.50"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {12.35, "0.0", "12.4"},
        {7.125, "0.0#", "7.13"},
        {7.0, "0.0#", "7.0"},
        // A negative value that rounds to zero keeps its sign; zero itself has none.
        {-0.004, "0.00", "-0.00"},
        {0.004, "0.00", "0.00"},
        {0.0, "0.00", "0.00"},
        {-0.0, "0.00", "-0.00"},
        {0.5, "#0.0", "0.5"},
        {0.05, "#0.0", "0.1"},
        {19.6, "#0", "20"},
        {12.3456789, "#0.000000", "12.345679"},
        {1.5, "#0.000", "1.500"},
        {5.0, "00.00", "05.00"},
        {0.1, "#.##", ".1"},
        {0.0, "#", ""},
        {1234567.891, "#,##0", "1,234,568"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.0", "-1,234.5"},
        {999.5, "#,##0", "1,000"},
        {12.0, "#,##0", "12"},
        {1234567.0, "0,", "1235"},
        {0.256, "0%", "26%"},
        {0.256, "0.0\\%", "0.3%"},
        {3.14159, "'pi = '0.00", "pi = 3.14"},
        {1e20, "0", "100000000000000000000"},
        {kNaN, "0.00", "NaN"},
        {-kInf, "0.00", "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::Format(c.value, c.format), c.expected) << c.value << " as " << c.format;
}

TEST(TextForms, StandardNumericFormatsRoundTheExactValue) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "F", "1234.57"},
        {1.005, "F2", "1.00"},
        {-0.001, "F2", "-0.00"},
        {0.25, "F0", "0"},
        {1234.5678, "N0", "1,235"},
        {1234.5678, "n2", "1,234.57"},
        {-1234567.0, "N1", "-1,234,567.0"},
        {0.256, "P0", "26 %"},
        {0.5, "P", "50.00 %"},
        {12345.6, "P0", "1,234,560 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::Format(c.value, c.format), c.expected) << c.value << " as " << c.format;
}

TEST(TextForms, FloatAndIntegerFormatsUseTheirOwnDigits) {
    // A float carries 7 significant digits, not those of its exact binary value.
    EXPECT_EQ(text::Format(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(text::Format(static_cast<double>(0.1f), "0.000000000"), "0.100000001");
    EXPECT_EQ(text::Format(1.005f, "0.00"), "1.01");
    EXPECT_EQ(text::Format(0.1f, ""), "0.1");
    EXPECT_EQ(text::Format(1234, "#,##0"), "1,234");
    EXPECT_EQ(text::Format(-5, "0.00"), "-5.00");
    EXPECT_EQ(text::Format(0, "0.00"), "0.00");
    EXPECT_EQ(text::Format(1234, "N0"), "1,234");
    EXPECT_EQ(text::Format(std::int64_t{9'007'199'254'740'993}, "0"), "9007199254740993");
    EXPECT_EQ(text::Int(-42), "-42");
}

TEST(TextForms, UnsupportedFormatsThrow) {
    EXPECT_THROW(text::Format(1.0, "0.0E+0"), std::invalid_argument);
    EXPECT_THROW(text::Format(1.0, "0;-0"), std::invalid_argument);
    EXPECT_THROW(text::Format(1.0, "X"), std::invalid_argument);
    EXPECT_THROW(text::Format(1.0, "F100"), std::invalid_argument);
    EXPECT_EQ(text::Format(1.0, "0 'E+0'"), "1 E+0");
}

TEST(TextForms, TimeSpanFormats) {
    struct Case {
        double seconds;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        // Rounded to the millisecond: 59.9996 s is 60.000 s.
        {59.9996, "m\\:ss", "1:00"},
        {59.9994, "m\\:ss", "0:59"},
        {61.0, "m\\:ss", "1:01"},
        // No sign: the parts of the absolute value.
        {-61.0, "m\\:ss", "1:01"},
        {-0.0004, "m\\:ss", "0:00"},
        {300.0, "m\\:ss", "5:00"},
        // Minutes are the minutes part, without the hours.
        {3600.0, "m\\:ss", "0:00"},
        {0.0, "m\\:ss", "0:00"},
        {61.0, "mm\\:ss", "01:01"},
        {3661.0, "hh\\:mm\\:ss", "01:01:01"},
        {90061.0, "hh\\:mm\\:ss", "01:01:01"},
        {90061.0, "d\\.hh\\:mm\\:ss", "1.01:01:01"},
        {61.0, "m'm 'ss's'", "1m 01s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::TimeSpanFormat(c.seconds, c.format), c.expected) << c.seconds << " as " << c.format;
}

TEST(TextForms, TimeSpanFormatRejectsBadInput) {
    EXPECT_THROW(text::TimeSpanFormat(61, "m:ss"), std::invalid_argument);
    EXPECT_THROW(text::TimeSpanFormat(61, "mmm\\:ss"), std::invalid_argument);
    EXPECT_THROW(text::TimeSpanFormat(61, "m\\:ss'"), std::invalid_argument);
    EXPECT_THROW(text::TimeSpanFormat(kNaN, "m\\:ss"), std::invalid_argument);
    EXPECT_THROW(text::TimeSpanFormat(1e300, "m\\:ss"), std::invalid_argument);
}

TEST(TextForms, ParseInt) {
    struct Case {
        const char* text;
        std::optional<int> expected;
        text::DigitGroups groups = text::DigitGroups::Rejected;
    };
    const Case cases[] = {
        {"42", 42},
        {" \t-7 \n", -7},
        {"+3", 3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"12a", std::nullopt},
        {"- 1", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1,234", std::nullopt},
        {"1,234", 1234, text::DigitGroups::Allowed},
        {",1", std::nullopt, text::DigitGroups::Allowed},
    };
    for (const auto& c : cases) EXPECT_EQ(text::ParseInt(c.text, c.groups), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(text::ParseInt64("637,123,456,789,012,345", text::DigitGroups::Allowed), 637123456789012345);
    EXPECT_EQ(text::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(TextForms, ParseFloatAndDouble) {
    struct Case {
        const char* text;
        std::optional<float> expected;
        text::DigitGroups groups = text::DigitGroups::Allowed;
    };
    const Case cases[] = {
        {"3.5", 3.5f},
        {" -1e-3 ", -0.001f},
        {"0.1", 0.1f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"2E+2", 200.0f},
        {"1,000.5", 1000.5f},
        {"1,000.5", std::nullopt, text::DigitGroups::Rejected},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e40", std::numeric_limits<float>::infinity()},
        {"-1e-50", -0.0f},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"INFINITY", std::numeric_limits<float>::infinity()},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.5x", std::nullopt},
        {"1.0.", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = text::ParseFloat(c.text, c.groups);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*parsed), std::bit_cast<std::uint32_t>(*c.expected))
                << '"' << c.text << '"';
        }
    }
    EXPECT_TRUE(std::isnan(*text::ParseFloat(" nan ")));
    EXPECT_EQ(text::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(text::ParseDouble("0.1000000000000000055511151231257827021181583404541015625"), 0.1);
    EXPECT_EQ(text::ParseDouble("1e400"), kInf);
    EXPECT_TRUE(std::signbit(*text::ParseDouble("-0")));
}

TEST(TextForms, InvariantStringHelpers) {
    EXPECT_EQ(text::ToLowerInvariant("ÄBC-Iz"), "Äbc-iz");
    EXPECT_EQ(text::ToUpperInvariant("äbc-iz"), "äBC-IZ");
    EXPECT_EQ(text::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(text::Trim("   "), "");
    EXPECT_EQ(text::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(text::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(text::Split("-loadlevel:Assets/x", ':'), (std::vector<std::string>{"-loadlevel", "Assets/x"}));
    EXPECT_TRUE(text::StartsWith("AdsManager", "Ads"));
    EXPECT_FALSE(text::StartsWith("Ads", "AdsManager"));
    EXPECT_TRUE(text::EndsWith("car(Clone)", "(Clone)"));
    EXPECT_FALSE(text::EndsWith("car", "(Clone)"));
}

}  // namespace
