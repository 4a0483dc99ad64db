#pragma once
// JSON data tables of the editor data (content/data). A table that does not parse or breaks a rule
// stops start-up with a message that names the file, the entry and the rule.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class TableError : public std::runtime_error {
public:
    TableError(const std::string& file, const std::string& entry, const std::string& rule)
        : std::runtime_error(file + ": " + entry + ": " + rule), file_(file), entry_(entry), rule_(rule) {}
    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }
    const std::string& rule() const { return rule_; }

private:
    std::string file_, entry_, rule_;
};

class DataTable {
public:
    // Reads and parses a table; a missing file or bad JSON throws TableError.
    static DataTable Load(const std::filesystem::path& path);
    static DataTable Parse(const std::string& file_name, const std::string& text);

    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }

    // Typed access with errors that name this table, the entry path and what was expected.
    template <class T>
    T Get(const nlohmann::json& node, const std::string& key, const std::string& entry) const {
        if (!node.is_object() || !node.contains(key)) throw Error(entry + "." + key, "is missing");
        try {
            return node.at(key).get<T>();
        } catch (const nlohmann::json::exception&) {
            throw Error(entry + "." + key, "has the wrong type");
        }
    }
    template <class T>
    T GetOr(const nlohmann::json& node, const std::string& key, const std::string& entry, T fallback) const {
        if (!node.is_object() || !node.contains(key)) return fallback;
        return Get<T>(node, key, entry);
    }
    TableError Error(const std::string& entry, const std::string& rule) const { return TableError(file_, entry, rule); }

private:
    std::string file_;
    nlohmann::json root_;
};

}  // namespace engine
