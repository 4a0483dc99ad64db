#pragma once
// Typed fields of the editor's JSON tables with the rules most tables share; every failure is a
// TableError naming the file, the entry and the rule.
#include <optional>
#include <string>

#include "foundation/core/enum_names.h"
#include "platform/core/data_table.h"

namespace Base::TableFields {

using Json = nlohmann::json;

inline const Json& Array(const engine::DataTable& table, const Json& node, const std::string& key,
                         const std::string& entry) {
    if (!node.is_object() || !node.contains(key)) throw table.Error(entry + "." + key, "is missing");
    const Json& value = node.at(key);
    if (!value.is_array()) throw table.Error(entry + "." + key, "must be a list");
    return value;
}

inline std::string Text(const engine::DataTable& table, const Json& node, const std::string& key,
                        const std::string& entry) {
    return table.Get<std::string>(node, key, entry);
}

inline std::string NonEmptyText(const engine::DataTable& table, const Json& node, const std::string& key,
                                const std::string& entry) {
    std::string value = Text(table, node, key, entry);
    if (value.empty()) throw table.Error(entry + "." + key, "must not be empty");
    return value;
}

inline int NonNegativeInt(const engine::DataTable& table, const Json& node, const std::string& key,
                          const std::string& entry, int fallback = 0) {
    if (node.is_object() && node.contains(key) && !node.at(key).is_number_integer())
        throw table.Error(entry + "." + key, "must be a whole number");
    const int value = table.GetOr<int>(node, key, entry, fallback);
    if (value < 0) throw table.Error(entry + "." + key, "must not be negative");
    return value;
}

inline float Number(const engine::DataTable& table, const Json& node, const std::string& key,
                    const std::string& entry, float fallback = 0) {
    return table.GetOr<float>(node, key, entry, fallback);
}

inline float NonNegativeNumber(const engine::DataTable& table, const Json& node, const std::string& key,
                               const std::string& entry, float fallback = 0) {
    const float value = Number(table, node, key, entry, fallback);
    if (!(value >= 0)) throw table.Error(entry + "." + key, "must not be negative");
    return value;
}

// An enum value by its name; a missing field gives the fallback when there is one.
template <class E>
E Enum(const engine::DataTable& table, const Json& node, const std::string& key, const std::string& entry,
       std::optional<E> fallback = std::nullopt) {
    if (fallback && (!node.is_object() || !node.contains(key))) return *fallback;
    const std::string name = Text(table, node, key, entry);
    std::optional<E> value = EnumParse<E>(name);
    if (!value) throw table.Error(entry + "." + key, "\"" + name + "\" is not a valid name");
    return *value;
}

}  // namespace Base::TableFields
