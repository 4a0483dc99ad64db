#pragma once
// A copy of the game's content folder with one edit in one of its data tables, for the start-up checks.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace acceptance {

// Copies the content folder into `folder` and replaces the last `from` in data/<table> by `to`;
// returns the copy's path. std::invalid_argument when the table has no `from`.
inline std::filesystem::path EditedContent(const std::filesystem::path& folder, const std::string& table,
                                           const std::string& from, const std::string& to) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(STUNT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = content / "data" / table;
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    std::string edited = text.str();
    const size_t at = edited.rfind(from);
    if (at == std::string::npos) throw std::invalid_argument(table + " has no " + from);
    edited.replace(at, from.size(), to);
    std::ofstream(file) << edited;
    return content;
}

}  // namespace acceptance
