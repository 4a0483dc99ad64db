#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/owner_bound.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Owner : public Behaviour {};

class OwnerBoundCalls : public testing_support::TestWorld {
protected:
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    std::string heard;
};

TEST_F(OwnerBoundCalls, CallsWhileTheOwnerLivesThenNothingOnceItIsDestroyedFirst) {
    OwnerBound<void(const std::string&)> bound(*owner, [&](const std::string& word) { heard += word; });
    const auto copy = bound;  // a copy made earlier follows the same owner
    EXPECT_TRUE(bound("a"));
    EXPECT_TRUE(bound.Callable());

    DestroyImmediate(&owner->gameObject());
    EXPECT_FALSE(bound("b"));
    EXPECT_FALSE(copy("c"));
    EXPECT_FALSE(bound.Callable());
    EXPECT_TRUE(static_cast<bool>(bound));  // it still holds its function; only the owner is gone
    EXPECT_EQ(heard, "a");
}

TEST_F(OwnerBoundCalls, DestroyAtTheEndOfTheFrameSilencesItFromTheNextCall) {
    OwnerBound<void()> bound(*owner, [&] { heard += "x"; });
    Destroy(owner);
    EXPECT_TRUE(bound());  // marked, not yet gone
    Frames(1);
    EXPECT_FALSE(bound());
    EXPECT_EQ(heard, "x");
}

TEST_F(OwnerBoundCalls, WithoutAnOwnerItCallsWhenItHoldsAFunction) {
    OwnerBound<void()> unowned([&] { heard += "u"; });
    DestroyImmediate(&owner->gameObject());
    EXPECT_TRUE(unowned());
    EXPECT_EQ(heard, "u");

    OwnerBound<void()> empty;
    EXPECT_FALSE(empty());  // no throw: an empty callback is one with nothing to call
    EXPECT_FALSE(OwnerBound<void()>(std::function<void()>{})());
}

TEST_F(OwnerBoundCalls, AnOwnerAlreadyGoneNeverCalls) {
    OwnerBound<void()> late(Ref<Object>(), [&] { heard += "late"; });
    EXPECT_FALSE(late.Callable());
    EXPECT_FALSE(late());
    EXPECT_EQ(heard, "");
}

TEST_F(OwnerBoundCalls, ACallbackWithAResultGivesItOnlyWhileItsOwnerLives) {
    OwnerBound<int(int)> doubled(*owner, [](int n) { return 2 * n; });
    EXPECT_EQ(doubled(4), 8);
    const OwnerBound<int()> zero([] { return 0; });
    EXPECT_TRUE(zero().has_value()) << "a result that reads as false is still a result";

    DestroyImmediate(&owner->gameObject());
    EXPECT_EQ(doubled(4), std::nullopt);
    EXPECT_EQ(OwnerBound<int(int)>()(4), std::nullopt);
}

TEST_F(OwnerBoundCalls, KnowsItsOwner) {
    Owner* other = GameObject::Create("other")->AddComponent<Owner>();
    OwnerBound<void()> bound(*owner, [] {});
    EXPECT_TRUE(bound.OwnedBy(*owner));
    EXPECT_FALSE(bound.OwnedBy(*other));
    EXPECT_FALSE(OwnerBound<void()>([] {}).OwnedBy(*owner));
}

}  // namespace
