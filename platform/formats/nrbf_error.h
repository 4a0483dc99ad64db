#pragma once
// Why a read, a write or a member lookup failed. Nothing in this module throws to report bad input;
// every failure comes back as an Error inside a Result (platform/base/result.h).
#include <cstddef>
#include <optional>
#include <string>

namespace engine::nrbf {

struct Error {
    // Whole text, e.g. "ClassWithMembersAndTypes at offset 57: member count 4000000 exceeds
    // remaining bytes" or "GameConfig member 'bundleVersion': expected Int32, found String".
    std::string message;
    // Where in the stream the failing record starts, when the error comes from a stream.
    std::optional<size_t> offset;
};

}  // namespace engine::nrbf
