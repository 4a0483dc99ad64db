#include "foundation/data/data_manager_table.h"

#include <cstdint>
#include <limits>
#include <set>

#include "foundation/records/record_members.h"

namespace {

using Json = nlohmann::json;

// Reads each visited field from a JSON object, leaving fields it does not hold at their defaults.
class JsonRecordReader {
public:
    JsonRecordReader(const engine::DataTable& table, const Json& node, std::string entry)
        : table_(table), node_(node), entry_(std::move(entry)) {
        if (!node_.is_object()) throw table_.Error(entry_, "must be an object");
    }

    void operator()(std::string_view name, bool& field) {
        if (const Json* v = Find(name, [](const Json& j) { return j.is_boolean(); }, "must be true or false"))
            field = v->get<bool>();
    }
    void operator()(std::string_view name, int& field) { field = static_cast<int>(Integer(name, field, INT32_MIN, INT32_MAX)); }
    void operator()(std::string_view name, int64_t& field) { field = Integer(name, field, INT64_MIN, INT64_MAX); }
    void operator()(std::string_view name, float& field) {
        if (const Json* v = Find(name, [](const Json& j) { return j.is_number(); }, "must be a number"))
            field = v->get<float>();
    }
    void operator()(std::string_view name, std::string& field) {
        if (const Json* v = Find(name, [](const Json& j) { return j.is_string(); }, "must be a text"))
            field = v->get<std::string>();
    }
    void operator()(std::string_view name, Base::CurrencyType& field) {
        if (const Json* v = Find(name, [](const Json& j) { return j.is_string(); }, "must be a CurrencyType name")) {
            std::optional<Base::CurrencyType> parsed = Base::EnumParse<Base::CurrencyType>(v->get<std::string>());
            if (!parsed) throw table_.Error(Entry(name), "is not a CurrencyType name");
            field = *parsed;
        }
    }
    void operator()(std::string_view name, Base::LevelData& field) {
        if (!node_.contains(name)) return;
        visited_.insert(std::string(name));
        JsonRecordReader inner(table_, node_.at(std::string(name)), Entry(name));
        Base::RecordMembers::OfLevelData(field, inner);
        inner.RejectUnknown();
    }

    // Every member of the object must be one of the record's.
    void RejectUnknown() const {
        for (const auto& [key, value] : node_.items())
            if (!visited_.contains(key)) throw table_.Error(Entry(key), "is not a member of the record");
    }

private:
    std::string Entry(std::string_view name) const { return entry_ + "." + std::string(name); }

    template <class Check>
    const Json* Find(std::string_view name, Check check, const char* rule) {
        const std::string key(name);
        visited_.insert(key);
        if (!node_.contains(key)) return nullptr;
        const Json& value = node_.at(key);
        if (!check(value)) throw table_.Error(Entry(name), rule);
        return &value;
    }

    int64_t Integer(std::string_view name, int64_t current, int64_t min, int64_t max) {
        const Json* v = Find(name, [](const Json& j) { return j.is_number_integer(); }, "must be a whole number");
        if (!v) return current;
        if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(max))
            throw table_.Error(Entry(name), "is out of range");
        const int64_t value = v->get<int64_t>();
        if (value < min || value > max) throw table_.Error(Entry(name), "is out of range");
        return value;
    }

    const engine::DataTable& table_;
    const Json& node_;
    std::string entry_;
    std::set<std::string, std::less<>> visited_;
};

template <class Record, class Members>
void ReadRecord(const engine::DataTable& table, const Json& node, const std::string& entry, Record& record,
                Members members) {
    JsonRecordReader reader(table, node, entry);
    members(record, reader);
    reader.RejectUnknown();
}

}  // namespace

DataManagerSettings DataManagerSettings::Load(const std::filesystem::path& path) {
    return Parse(engine::DataTable::Load(path));
}

DataManagerSettings DataManagerSettings::Parse(const engine::DataTable& table) {
    const Json& root = table.root();
    if (!root.is_object()) throw table.Error("(root)", "must be an object");
    for (const auto& [key, value] : root.items())
        if (key != "loadOnStart" && key != "saveOnPause" && key != "saveOnQuit" && key != "bundleVersion" &&
            key != "gameData")
            throw table.Error(key, "is not a member of DataManager");

    DataManagerSettings settings;
    settings.loadOnStart = table.GetOr<bool>(root, "loadOnStart", "DataManager", true);
    settings.saveOnPause = table.GetOr<bool>(root, "saveOnPause", "DataManager", true);
    settings.saveOnQuit = table.GetOr<bool>(root, "saveOnQuit", "DataManager", true);
    settings.bundleVersion = table.Get<int>(root, "bundleVersion", "DataManager");
    if (settings.bundleVersion < 1) throw table.Error("DataManager.bundleVersion", "must be 1 or more");

    settings.gameData = std::make_shared<GameData>();
    const Json& data = root.contains("gameData") ? root.at("gameData") : Json::object();
    if (!data.is_object()) throw table.Error("gameData", "must be an object");
    for (const auto& [key, value] : data.items())
        if (key != "gameConfig" && key != "userData") throw table.Error("gameData." + key, "is not a member of GameData");
    if (data.contains("gameConfig"))
        ReadRecord(table, data.at("gameConfig"), "gameData.gameConfig", *settings.gameData->gameConfig,
                   [](GameConfig& c, JsonRecordReader& r) { Base::RecordMembers::OfGameConfig(c, r); });
    if (data.contains("userData"))
        ReadRecord(table, data.at("userData"), "gameData.userData", *settings.gameData->userData,
                   [](UserData& u, JsonRecordReader& r) { Base::RecordMembers::OfUserData(u, r); });
    return settings;
}

void DataManagerSettings::ApplyTo(DataManager& manager) const {
    manager.loadOnStart = loadOnStart;
    manager.saveOnPause = saveOnPause;
    manager.saveOnQuit = saveOnQuit;
    manager.bundleVersion = bundleVersion;
    manager.gameData = gameData;
}
