/*
 * Reads the four tier rows from a JSON table and checks them. A row's position decides its tier,
 * and the first broken rule throws, so a returned set is complete.
 */
#include "ui/quality/quality_tiers.h"

#include <string>

#include "foundation/core/table_fields.h"

namespace QuavGame::Ultilities {

namespace F = Base::TableFields;

QualityTiers QualityTiers::Load(const std::filesystem::path& path) { return Parse(engine::DataTable::Load(path)); }

QualityTiers QualityTiers::Parse(const engine::DataTable& table) {
    const auto& rows = F::Array(table, table.root(), "tiers", "QualityManager");
    // Checked before the loop, which casts each row number to a GameQuality and uses it as an
    // index.
    if (rows.size() != 4) throw table.Error("QualityManager.tiers", "must hold the four tiers Low, Medium, High, Ultra");
    QualityTiers result;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string entry = "tiers[" + std::to_string(i) + "]";
        const auto quality = static_cast<GameQuality>(i);
        // The name only confirms the position: "Medium" in row 0 throws instead of being sorted
        // into place.
        if (F::Text(table, rows[i], "name", entry) != Base::EnumName(quality))
            throw table.Error(entry + ".name", "must be \"" + Base::EnumName(quality) + "\" (tiers are in tier order)");
        QualityTier& tier = result.tiers[i];
        tier.hdr = table.Get<bool>(rows[i], "hdr", entry);
        tier.renderScale = F::Number(table, rows[i], "renderScale", entry, 1);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(tier.renderScale >= 0.1f && tier.renderScale <= 2))
            throw table.Error(entry + ".renderScale", "must be between 0.1 and 2");
        tier.shadowDistance = F::NonNegativeNumber(table, rows[i], "shadowDistance", entry, 50);
        tier.targetFrameRate = F::NonNegativeInt(table, rows[i], "targetFrameRate", entry, 60);
        // NonNegativeInt lets 0 through, so it is refused here.
        if (tier.targetFrameRate < 1) throw table.Error(entry + ".targetFrameRate", "must be at least 1");
    }
    return result;
}

}  // namespace QuavGame::Ultilities
