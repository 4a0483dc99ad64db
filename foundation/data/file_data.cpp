#include "foundation/data/file_data.h"

#include <system_error>

namespace Base {

engine::Result<std::filesystem::path> FileData::PathOf(std::string_view name) {
    return engine::SafeChildPath(engine::Application::persistentDataPath(), std::string(name) + ".gd");
}

void FileData::Delete(std::string_view name) {
    engine::Result<std::filesystem::path> path = PathOf(name);
    if (!path) {
        engine::Log::Exception(path.error());
        return;
    }
    std::error_code error;
    std::filesystem::remove(*path, error);
    if (error) engine::Log::Exception("cannot delete \"" + path->string() + "\": " + error.message());
}

void FileData::LogSaved(std::string_view name, const std::filesystem::path& path, bool existed) {
    std::string line = "[FileData] Save Done: " + std::string(name);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (existed) line += " " + DateTime::Now().ToString();
#pragma GCC diagnostic pop
    engine::Log::Info(line + "\n" + path.string());
}

}  // namespace Base
