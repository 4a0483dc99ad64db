#pragma once
// The ads as the session shows them. Some moments of the game that ask for ads have callers that are
// not part of this build yet (a level's end with its interstitial and the finish screen's medium
// rectangle, closing the reward panel, a garage item unlocked by a rewarded video): a session script
// plays them here through the ads core's entry points, with the placements their callers use. What a
// player sees of each ad goes to the session log.
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace app {

bool IsAdMoment(std::string_view name);
// The moment names, for messages.
std::string AdMomentNames();
void PlayAdMoment(std::string_view name);

// Writes a line when a full-screen ad comes on screen or goes (with whether the game runs again),
// and when a banner or medium rectangle shows. Unsubscribes when the result is dropped.
[[nodiscard]] engine::Subscription FollowAds();

}  // namespace app
