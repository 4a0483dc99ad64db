// Text by code point: counting, cutting and upper-casing never split a UTF-8 sequence, reach letters
// beyond ASCII, and keep ill-formed bytes as they are.
#include "platform/core/unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::text;

struct Case {
    const char* name;
    std::string text;
    size_t codePoints;
    std::string firstThree;
    std::string upper;
};

TEST(UnicodeText, CountsCutsAndUpperCasesByCodePoint) {
    const std::vector<Case> cases = {
        {"empty", "", 0, "", ""},
        {"ascii", "drift", 5, "dri", "DRIFT"},
        {"two-byte letters", "\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},  // été
        {"cyrillic", "\xD0\xB3\xD0\xBE\xD0\xBD\xD0\xBA\xD0\xB0", 5, "\xD0\xB3\xD0\xBE\xD0\xBD",
         "\xD0\x93\xD0\x9E\xD0\x9D\xD0\x9A\xD0\x90"},  // гонка
        {"three-byte signs stay", "\xE8\xBB\x8A\xE8\xBB\x8A\xE8\xBB\x8A\xE8\xBB\x8A", 4,
         "\xE8\xBB\x8A\xE8\xBB\x8A\xE8\xBB\x8A", "\xE8\xBB\x8A\xE8\xBB\x8A\xE8\xBB\x8A\xE8\xBB\x8A"},
        {"an emoji", "\xF0\x9F\x8F\x8E go", 4, "\xF0\x9F\x8F\x8E g", "\xF0\x9F\x8F\x8E GO"},
        {"a sharp s has no single capital", "stra\xC3\x9F" "e", 6, "str", "STRA\xC3\x9F" "E"},
        {"ill-formed bytes kept", "a\xFF" "b\xC3", 4, "a\xFF" "b", "A\xFF" "B\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodePointCount(c.text), c.codePoints);
        EXPECT_EQ(LeftCodePoints(c.text, 3), c.firstThree);
        EXPECT_EQ(LeftCodePoints(c.text, 100), c.text);
        EXPECT_EQ(ToUpperCodePoints(c.text), c.upper);
    }
    EXPECT_EQ(LeftCodePoints("abc", 0), "");
}

}  // namespace
