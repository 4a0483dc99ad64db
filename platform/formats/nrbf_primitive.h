#pragma once
// One primitive value of the format (the fifteen value types: Boolean to UInt64), tagged with its
// type. Decimal keeps the invariant text the format stores; DateTime keeps ticks and kind.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/formats/nrbf_types.h"

namespace engine::nrbf {

struct Decimal {
    std::string text;  // "-12.50": optional minus, digits, optional point and digits
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

struct TimeSpan {
    int64_t ticks = 0;  // 100 ns units
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

struct DateTime {
    int64_t ticks = 0;  // 100 ns units since 0001-01-01, 62 bits
    uint8_t kind = 0;   // 0 unspecified, 1 UTC, 2 local
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Primitive {
public:
    // Alternatives in the order of their type codes (Boolean 1 ... UInt64 16, code 4 unused).
    using Storage =
        std::variant<bool, uint8_t, char32_t, Decimal, double, int16_t, int32_t, int64_t, int8_t,
                     float, TimeSpan, DateTime, uint16_t, uint32_t, uint64_t>;

    template <class T, class Alternatives = Storage>
    struct Holds;
    template <class T, class... Alternatives>
    struct Holds<T, std::variant<Alternatives...>>
        : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)> {};

    // Exact types only, so that Primitive(int64_t{5}) never turns into an Int32 by accident.
    template <class T>
    requires Holds<std::remove_cvref_t<T>>::value Primitive(T value)
        : storage_(std::in_place_type<std::remove_cvref_t<T>>, std::move(value)) {}

    PrimitiveType Type() const;

    template <class T>
    const T* Get() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

    // Floating values compare by their bits, so a NaN read back equals the NaN written.
    friend bool operator==(const Primitive& a, const Primitive& b);

private:
    Storage storage_;
};

// The type code of the C++ type that holds a primitive's values (Int32 for int32_t and so on).
template <class T>
constexpr PrimitiveType PrimitiveTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, char32_t>)
        return PrimitiveType::Char;
    else if constexpr (std::is_same_v<T, Decimal>)
        return PrimitiveType::Decimal;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveType::Double;
    else if constexpr (std::is_same_v<T, int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, int8_t>)
        return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, TimeSpan>)
        return PrimitiveType::TimeSpan;
    else if constexpr (std::is_same_v<T, DateTime>)
        return PrimitiveType::DateTime;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return PrimitiveType::UInt32;
    else {
        static_assert(std::is_same_v<T, uint64_t>, "not a primitive value type");
        return PrimitiveType::UInt64;
    }
}

}  // namespace engine::nrbf
