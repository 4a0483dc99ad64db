#pragma once
// Text handled by code point rather than by byte, for labels that show text from outside the game
// (an ad's headline): a cut never ends inside a UTF-8 sequence, and upper-casing reaches every
// script, not only ASCII. An ill-formed byte counts as one code point and is kept as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

std::size_t CodePointCount(std::string_view utf8);
// The first `count` code points (the whole text when it has no more).
std::string LeftCodePoints(std::string_view utf8, std::size_t count);
// Each code point by its simple Unicode upper-case mapping, the same on every device.
std::string ToUpperCodePoints(std::string_view utf8);

}  // namespace engine::text
