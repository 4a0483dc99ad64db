#pragma once
// The editor data of the global data manager (content/data/game_data.json): its switches, the build's
// bundle version and the record template. Members the table leaves out keep their constructors'
// defaults; an unknown member, a value of the wrong type or a bundle version below 1 stops start-up
// with a TableError naming the file, the entry and the rule.
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/data/data_manager.h"
#include "platform/core/data_table.h"

struct DataManagerSettings {
    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;
    int bundleVersion = 0;
    std::shared_ptr<GameData> gameData;

    static DataManagerSettings Load(const std::filesystem::path& path);
    static DataManagerSettings Parse(const engine::DataTable& table);

    // Fills a manager's editor fields; call before it wakes (inside a construction scope).
    void ApplyTo(DataManager& manager) const;
};
