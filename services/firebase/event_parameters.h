#pragma once
// The parameters of one analytics event, in the order they are given. A value is absent (the entry
// is skipped), a number, a text, a flag, or the text form of any other value (an enumeration's name),
// which goes out unchanged.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

struct ValueText {
    std::string text;
};

using EventValue = std::variant<std::monostate, int32_t, int64_t, float, double, std::string, bool, ValueText>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace Base
