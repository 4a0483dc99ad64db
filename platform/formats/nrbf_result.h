#pragma once
// Outcome of a read, a write or a member lookup: a value or an error text. Nothing in this module
// throws to report bad input; every failure comes back as an Error inside a Result.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

struct Error {
    // Whole text, e.g. "ClassWithMembersAndTypes at offset 57: member count 4000000 exceeds
    // remaining bytes" or "GameConfig member 'bundleVersion': expected Int32, found String".
    std::string message;
    // Where in the stream the failing record starts, when the error comes from a stream.
    std::optional<size_t> offset;
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }

    // Only when !Ok().
    const Error& Failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

}  // namespace engine::nrbf
