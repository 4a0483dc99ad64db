#include "platform/core/version.h"

#include <gtest/gtest.h>

namespace {

using engine::Version;

TEST(Version, ParsesTwoToFourPartsIntoNormalForm) {
    struct Case {
        const char* text;
        const char* normal;
    };
    const Case cases[] = {
        {"1.2", "1.2"}, {"1.2.10", "1.2.10"}, {"1.2.3.4", "1.2.3.4"}, {"0.0.0", "0.0.0"}, {"01.002", "1.2"},
    };
    for (const auto& c : cases) {
        auto version = Version::Parse(c.text);
        ASSERT_TRUE(version) << c.text;
        EXPECT_EQ(version->ToString(), c.normal);
    }
    auto version = Version::Parse("1.2.3");
    EXPECT_EQ(version->Major(), 1);
    EXPECT_EQ(version->Minor(), 2);
    EXPECT_EQ(version->Build(), 3);
    EXPECT_EQ(version->Revision(), -1);
}

TEST(Version, RejectsWhatIsNotAVersion) {
    for (const char* text :
         {"1.2.x", "1", "1.2.3.4.5", "", "-1.2", "1.-2", "1..2", "1.2.", ".1.2", "a.b", "1.2.99999999999"})
        EXPECT_FALSE(Version::Parse(text)) << '"' << text << '"';
}

TEST(Version, ComparesPartByPartWithMissingPartsLowest) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    const Case cases[] = {
        {"1.2.9", "1.2.10"}, {"1.2", "1.2.0"}, {"1.2.0", "1.2.0.0"}, {"1.9", "1.10"},
        {"1.2.3.4", "1.3"},  {"0.0.0", "1.0"}, {"1.2.3", "2.0"},
    };
    for (const auto& c : cases) {
        auto lower = *Version::Parse(c.lower);
        auto higher = *Version::Parse(c.higher);
        EXPECT_LT(lower, higher) << c.lower << " < " << c.higher;
        EXPECT_GT(higher, lower) << c.higher << " > " << c.lower;
        EXPECT_NE(lower, higher);
    }
    EXPECT_EQ(*Version::Parse("1.2.3"), *Version::Parse("1.02.3"));
}

}  // namespace
