#pragma once
// Small JSON files in the data folder in which a simulated service keeps what the real one stores on
// the device across runs (the consent answer, the remote configuration's cache). Written atomically;
// a file that cannot be read as JSON is reported and set aside, never silently overwritten.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine::sdk {

// The file's content; nothing when there is no file (or it was corrupt and has been set aside).
std::optional<nlohmann::json> ReadStateFile(std::string_view name);
// Logs a warning when the file cannot be written; the service keeps its state in memory.
void WriteStateFile(std::string_view name, const nlohmann::json& content);
void DeleteStateFile(std::string_view name);

}  // namespace engine::sdk
