#include "platform/base/result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::Result;

struct Problem {
    std::string what;
    int where = 0;
};

Result<int, Problem> Parse(bool good) {
    if (!good) return Problem{"bad digit", 3};
    return 42;
}

// An error passes up unchanged into a result of another value type.
Result<std::string, Problem> Describe(bool good) {
    Result<int, Problem> number = Parse(good);
    if (!number) return number.error();
    return std::to_string(*number);
}

TEST(Result, AnErrorPassesUpIntoAResultOfAnotherValueType) {
    const Result<std::string, Problem> good = Describe(true);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, "42");
    const Result<std::string, Problem> bad = Describe(false);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().what, "bad digit");
    EXPECT_EQ(bad.error().where, 3);
}

// With a text error, a text or a path is always a value: only Fail makes a failure of it.
TEST(Result, ATextIsAValueUnlessFailSaysOtherwise) {
    const Result<std::string> text = std::string("hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "hello");
    const Result<std::filesystem::path> path = std::filesystem::path("/data/cars");
    EXPECT_TRUE(path);

    const Result<std::string> failed = Result<std::string>::Fail("cannot read \"a.txt\"");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "cannot read \"a.txt\"");
    const Result<std::filesystem::path> unsafe = Result<std::filesystem::path>::Fail("unsafe name");
    EXPECT_FALSE(unsafe);
}

TEST(Result, AMoveOnlyValueMovesOut) {
    Result<std::unique_ptr<int>> made = std::make_unique<int>(7);
    ASSERT_TRUE(made);
    std::unique_ptr<int> owned = *std::move(made);
    EXPECT_EQ(*owned, 7);
    const Result<std::unique_ptr<int>> none = std::string("no store");
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), "no store");
}

}  // namespace
