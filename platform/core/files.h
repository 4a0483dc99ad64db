#pragma once
// Reading and writing whole files without ever leaving a half-written one, and building paths from
// names that come from data (a car label, a mesh name) without letting them leave their folder.
// Failures are returned with a message naming the path and the reason; nothing here throws.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace engine {

// The outcome of an operation without a value: success, or the reason it failed.
struct [[nodiscard]] FileStatus {
    std::string error;  // empty on success
    explicit operator bool() const { return error.empty(); }
};

// Writes the bytes to a temporary file in the same folder (".<name>.tmp-<pid>-<n>"), flushes it to
// disk and renames it over `path`. On failure the old file (if any) is untouched and the temporary
// file is removed.
//
// A process killed mid-write leaves its temporary file behind; writing or reading `path` removes
// those of writers that no longer run.
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);
// The file's text, without a leading UTF-8 byte-order mark.
Result<std::string> ReadTextFile(const std::filesystem::path& path);

// `folder`/`name` when `name` is a plain file name: not empty, not "." or "..", no '/' or '\', no
// NUL or other control characters.
Result<std::filesystem::path> SafeChildPath(const std::filesystem::path& folder, std::string_view name);
// `prefix` followed directly by `name` ("<data>/car_" + label), with the same checks on `name`.
Result<std::filesystem::path> SafePrefixedPath(const std::filesystem::path& prefix, std::string_view name);

}  // namespace engine
