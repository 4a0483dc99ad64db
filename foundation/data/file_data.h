#pragma once
// Binary record files with the extension ".gd" in the persistent data folder, one object graph each.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/binary_file.h"
#include "foundation/core/date_time.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace Base {

class FileData {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;

    // The record stored in <data folder>/<name>.gd; none when the file is missing, unreadable or
    // holds another type (the reason is logged as an exception).
    template <class T>
    static std::optional<T> Load(std::string_view name, bool debugLog) {
        engine::Result<std::filesystem::path> path = PathOf(name);
        if (!path) {
            engine::Log::Exception(path.error());
            return std::nullopt;
        }
        if (!std::filesystem::exists(*path)) {
            if (debugLog) engine::Log::Warning("[LoadData] Error " + std::string(name) + " NOT found");
            return std::nullopt;
        }
        engine::Result<T> read = ReadBinaryFile<T>(*path);
        if (!read) {
            engine::Log::Exception(read.error());
            return std::nullopt;
        }
        if (debugLog) engine::Log::Info("[LoadData] Done: " + std::string(name));
        return std::move(*read);
    }

    // Replaces the file's whole content with data, creating it when missing; on failure the old file
    // stays whole, the reason is logged as an exception and handed to error.
    template <class T>
    static void Save(std::string_view name, const T& data, const ErrorCallback& error, bool debugLog) {
        engine::Result<std::filesystem::path> path = PathOf(name);
        engine::FileStatus written{path ? std::string() : path.error()};
        bool existed = false;
        if (path) {
            existed = std::filesystem::exists(*path);
            written = WriteBinaryFile(*path, data);
        }
        if (!written) {
            engine::Log::Exception(written.error);
            if (error) error(written.error);
            return;
        }
        if (debugLog) LogSaved(name, *path, existed);
    }

    // Deletes the file when it exists; a failure is logged as an exception.
    static void Delete(std::string_view name);

    static engine::Result<std::filesystem::path> PathOf(std::string_view name);

private:
    static void LogSaved(std::string_view name, const std::filesystem::path& path, bool existed);
};

}  // namespace Base
