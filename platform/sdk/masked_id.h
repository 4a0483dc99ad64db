#pragma once
// Unit ids, app ids and keys are settings of the game and stay out of every log line and record in
// the clear: they are written masked, with only their last four characters kept so that two ids of
// one list can still be told apart.
#include <string>
#include <string_view>

namespace engine::sdk {

// "****" and the last four characters; an id of four characters or fewer is all stars; an empty id
// stays empty.
std::string MaskedId(std::string_view id);

}  // namespace engine::sdk
