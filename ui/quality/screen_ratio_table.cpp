/*
 * Turns the rows of a data table into a checked ScreenRatioTable. Each ratio pair and scale is
 * tested, built into a row and compared with the last row kept, so rows come out strictly
 * ascending, the order in which ScreenUtils::CheckScaleRatio scans its rows. A broken rule throws,
 * so no partly read table is returned.
 */
#include "ui/quality/screen_ratio_table.h"

#include "foundation/core/table_fields.h"

namespace F = Base::TableFields;

DeviceScreenRatioScale DeviceScreenRatioScale::Of(int x, int y, float scale) {
    return {std::to_string(x) + ":" + std::to_string(y), x, y, scale};
}

ScreenRatioTable ScreenRatioTable::Load(const std::filesystem::path& path) { return Parse(engine::DataTable::Load(path)); }

ScreenRatioTable ScreenRatioTable::Parse(const engine::DataTable& table) {
    const auto& rows = F::Array(table, table.root(), "deviceScreenRatioScales", "ScreenUtils");
    if (rows.empty()) throw table.Error("ScreenUtils.deviceScreenRatioScales", "must hold at least one row");
    ScreenRatioTable result;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string entry = "deviceScreenRatioScales[" + std::to_string(i) + "]";
        const auto& ratio = F::Array(table, rows[i], "ratio", entry);
        // The size test comes first so that ratio[1] exists when read. Values are read as long
        // long and limited before the narrowing to int below, and the minimum of 1 keeps
        // ratioScale() from dividing by zero.
        if (ratio.size() != 2 || !ratio[0].is_number_integer() || !ratio[1].is_number_integer() ||
            ratio[0].get<long long>() < 1 || ratio[1].get<long long>() < 1 || ratio[0].get<long long>() > 1000 ||
            ratio[1].get<long long>() > 1000)
            throw table.Error(entry + ".ratio", "must be two whole numbers from 1 to 1000");
        const float scale = F::Number(table, rows[i], "scale", entry);
        // Written as a negation so that NaN is refused too.
        if (!(scale >= 0 && scale <= 1)) throw table.Error(entry + ".scale", "must be between 0 and 1");
        DeviceScreenRatioScale row = DeviceScreenRatioScale::Of(ratio[0].get<int>(), ratio[1].get<int>(), scale);
        // Equal ratios fail as well: 32:18 after 16:9 is refused.
        if (!result.rows.empty() && !(row.ratioScale() > result.rows.back().ratioScale()))
            throw table.Error(entry + ".ratio", "must be wider than the row before (rows are in ascending ratio)");
        result.rows.push_back(row);
    }
    return result;
}
