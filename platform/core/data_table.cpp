#include "platform/core/data_table.h"

#include <fstream>
#include <sstream>

namespace engine {

DataTable DataTable::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path.filename().string(), "(file)", "cannot be read at " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(path.filename().string(), text.str());
}

DataTable DataTable::Parse(const std::string& file_name, const std::string& text) {
    DataTable table;
    table.file_ = file_name;
    try {
        table.root_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw TableError(file_name, "(file)", std::string("is not valid JSON: ") + e.what());
    }
    return table;
}

}  // namespace engine
