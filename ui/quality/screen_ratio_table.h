#pragma once
// The screen-ratio table (content/data/screen_ratios.json): per aspect ratio, the canvas scaler's
// width/height match. Rows are in ascending ratio; the table must hold at least one row.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/data_table.h"

struct DeviceScreenRatioScale {
    std::string name;  // "x:y"
    int ratioX = 1;
    int ratioY = 1;
    float scale = 0;

    // Width over height (the editor's tiny addend changes nothing in float arithmetic).
    float ratioScale() const { return static_cast<float>(ratioX) / static_cast<float>(ratioY); }

    static DeviceScreenRatioScale Of(int x, int y, float scale);
};

struct ScreenRatioTable {
    std::vector<DeviceScreenRatioScale> rows;

    static ScreenRatioTable Load(const std::filesystem::path& path);
    static ScreenRatioTable Parse(const engine::DataTable& table);
};
