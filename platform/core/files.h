#pragma once
// Reading and writing whole files without ever leaving a half-written one, and building paths from
// names that come from data (a car label, a mesh name) without letting them leave their folder.
// Failures are returned with a message naming the path and the reason; nothing here throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A value, or the reason there is none.
template <class T>
class FileResult {
public:
    static FileResult Ok(T value) { return FileResult(std::move(value), {}); }
    static FileResult Fail(std::string error) { return FileResult(std::nullopt, std::move(error)); }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    // Empty on success.
    const std::string& error() const { return error_; }

private:
    FileResult(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
    std::optional<T> value_;
    std::string error_;
};

// The outcome of an operation without a value: success, or the reason it failed.
struct FileStatus {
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

FileResult<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);
// The file's text, without a leading UTF-8 byte-order mark.
FileResult<std::string> ReadTextFile(const std::filesystem::path& path);

// `folder`/`name` when `name` is a plain file name: not empty, not "." or "..", no '/' or '\', no
// NUL or other control characters.
FileResult<std::filesystem::path> SafeChildPath(const std::filesystem::path& folder, std::string_view name);
// `prefix` followed directly by `name` ("<data>/car_" + label), with the same checks on `name`.
FileResult<std::filesystem::path> SafePrefixedPath(const std::filesystem::path& prefix, std::string_view name);

}  // namespace engine
