#pragma once
// What a player sees of the ads, in the session log: a line when a full-screen ad comes on screen
// and when it goes (with whether the game runs again), and when a banner or medium rectangle shows.
#include "platform/core/event.h"

namespace app {

// Unsubscribes when the result is dropped.
[[nodiscard]] engine::Subscription FollowAds();

}  // namespace app
