#pragma once
// Reading what a run left in its data folder: a whole text file, and the JSON records of a record
// file (one object a line: analytics.jsonl, ads.jsonl, attribution.jsonl).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {

// The file's text; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);
// Every line that parses as a JSON object, in order.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& path);

}  // namespace acceptance
