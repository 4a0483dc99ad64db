#include "platform/core/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {

namespace {

// Calls `visit(begin, end, code_point)` for each code point; an ill-formed byte gives a negative
// code point and spans one byte or the longest ill-formed prefix.
template <class Visit>
void ForEachCodePoint(std::string_view utf8, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t at = 0;
    while (at < length) {
        const int32_t begin = at;
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        if (!visit(static_cast<std::size_t>(begin), static_cast<std::size_t>(at), c)) return;
    }
}

}  // namespace

std::size_t CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    ForEachCodePoint(utf8, [&count](std::size_t, std::size_t, UChar32) {
        ++count;
        return true;
    });
    return count;
}

std::string LeftCodePoints(std::string_view utf8, std::size_t count) {
    std::size_t end = 0;
    std::size_t taken = 0;
    ForEachCodePoint(utf8, [&](std::size_t, std::size_t next, UChar32) {
        if (taken == count) return false;
        ++taken;
        end = next;
        return true;
    });
    return std::string(utf8.substr(0, end));
}

std::string ToUpperCodePoints(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](std::size_t begin, std::size_t end, UChar32 c) {
        if (c < 0) {
            out.append(utf8.substr(begin, end - begin));
            return true;
        }
        const UChar32 upper = u_toupper(c);
        uint8_t encoded[U8_MAX_LENGTH];
        int32_t length = 0;
        UBool failed = false;
        U8_APPEND(encoded, length, U8_MAX_LENGTH, upper, failed);
        if (failed)
            out.append(utf8.substr(begin, end - begin));
        else
            out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
        return true;
    });
    return out;
}

}  // namespace engine::text
