#pragma once
// Text shortcuts.
#include <string>
#include <string_view>

namespace Base {

// An identifier from a display text: lower case, spaces and '-' turned into '_', and the dotless
// "ı" (what lower-casing "I" gives under a Turkish culture) turned into "i": "Ad Mob-Native" gives
// "ad_mob_native". Empty for an empty text.
std::string RegexToId(std::string_view text);

}  // namespace Base
