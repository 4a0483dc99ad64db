#pragma once
// The outcome of an operation that can fail: a value, or the error saying why there is none. Used by
// everything that reports failures instead of throwing (file reads, the binary object format, the
// settings store). Marked [[nodiscard]]: a result that nobody looks at hides a failure.
//
//   Result<Graph, nrbf::Error> graph = Read(stream);
//   if (!graph) return graph.error();   // an error converts to any result with the same error type
//   Use(*graph);
//
// A value converts implicitly. An error converts implicitly too, unless it could also be read as a
// value (a text error of a text or path result); there `Result::Fail(error)` says which is meant.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

template <class T, class E = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error)
        requires(!std::is_constructible_v<T, const E&>)
        : state_(std::in_place_index<1>, std::move(error)) {}
    static Result Fail(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    explicit operator bool() const { return state_.index() == 0; }

    // Only when the result holds a value.
    T& operator*() & { return std::get<0>(state_); }
    const T& operator*() const& { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }

    // Only when the result holds an error.
    const E& error() const { return std::get<1>(state_); }

private:
    Result(std::in_place_index_t<1> tag, E error) : state_(tag, std::move(error)) {}
    std::variant<T, E> state_;
};

}  // namespace engine
