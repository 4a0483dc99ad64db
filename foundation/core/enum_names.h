#pragma once
// One name table per enumeration: the text an enum value has in log lines and analytics, and the
// reverse look-up for names read from editor data. A value outside the table prints as its number,
// as the runtime prints an undefined enum value.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Base {

// Specialised next to each enumeration:
//   template <> struct EnumTable<GameState> { static constexpr std::array entries{ std::pair{...} }; };
template <class E>
struct EnumTable;

template <class E>
std::string EnumName(E value) {
    for (const auto& [entry, name] : EnumTable<E>::entries)
        if (entry == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// The value whose name is exactly `name` (letter case counts); none for any other text.
template <class E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& [entry, entry_name] : EnumTable<E>::entries)
        if (entry_name == name) return entry;
    return std::nullopt;
}

}  // namespace Base
