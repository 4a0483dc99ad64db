/*
 * Loads a file whole and parses its text line by line, so one broken line costs only itself.
 */
#include "tests/acceptance/record_files.h"

#include <fstream>
#include <sstream>

namespace acceptance {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<nlohmann::json> JsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> records;
    std::istringstream lines(ReadAll(path));
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off a bad line gives a discarded value, which is_object()
        // rejects.
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace acceptance
