#include "platform/sdk/state_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace engine::sdk {

namespace {

std::filesystem::path StatePath(std::string_view name) {
    return std::filesystem::path(Application::persistentDataPath()) / std::string(name);
}

}  // namespace

std::optional<nlohmann::json> ReadStateFile(std::string_view name) {
    const auto path = StatePath(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto text = ReadTextFile(path);
    if (!text) {
        Log::Warning("SDK state: " + text.error());
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_discarded() && json.is_object()) return json;
    auto aside = path;
    aside += ".corrupt";
    std::filesystem::rename(path, aside, ec);
    Log::Warning("SDK state: " + path.string() + " is not a JSON object; " +
                 (ec ? "it could not be moved aside (" + ec.message() + ")" : "moved aside to " + aside.string()) +
                 "; starting without it");
    return std::nullopt;
}

void WriteStateFile(std::string_view name, const nlohmann::json& content) {
    const auto path = StatePath(name);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (auto status = WriteFileAtomic(path, content.dump(2)); !status)
        Log::Warning("SDK state: " + status.error + "; the state is kept for this run only");
}

void DeleteStateFile(std::string_view name) {
    std::error_code ec;
    std::filesystem::remove(StatePath(name), ec);
    if (ec) Log::Warning("SDK state: cannot remove " + StatePath(name).string() + ": " + ec.message());
}

}  // namespace engine::sdk
