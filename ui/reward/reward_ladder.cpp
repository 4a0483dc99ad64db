/*
 * Reads the ladder rows from a data table in file order, checking each before it is kept. The
 * first broken rule throws and discards the rows read so far, so a returned ladder has at least
 * one row and strictly rising times.
 */
#include "ui/reward/reward_ladder.h"

#include <string>

#include "foundation/core/table_fields.h"

namespace F = Base::TableFields;

RewardLadder RewardLadder::Load(const std::filesystem::path& path) { return Parse(engine::DataTable::Load(path)); }

RewardLadder RewardLadder::Parse(const engine::DataTable& table) {
    const auto& rows = F::Array(table, table.root(), "rewards", "PlaytimeReward");
    if (rows.empty()) throw table.Error("PlaytimeReward.rewards", "must hold at least one row");
    RewardLadder ladder;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string entry = "rewards[" + std::to_string(i) + "]";
        Reward row;
        row.timeReward = F::Number(table, rows[i], "timeReward", entry);
        // The first row is compared with 0. Times count from the start of play, so 60 then 180
        // passes, while a second 60 is refused; the negated test also refuses NaN.
        if (!(row.timeReward > (ladder.rewards.empty() ? 0.0f : ladder.rewards.back().timeReward)))
            throw table.Error(entry + ".timeReward", "must be after the row before (and above 0)");
        row.rewardType = F::Enum<REWARDTYPE>(table, rows[i], "rewardType", entry);
        row.money = table.GetOr<int>(rows[i], "money", entry, 0);
        row.diamond = table.GetOr<int>(rows[i], "diamond", entry, 0);
        if (row.money < 0 || row.diamond < 0) throw table.Error(entry, "money and diamond must not be negative");
        row.vehicle = table.GetOr<std::string>(rows[i], "vehicle", entry, "");
        // PlaytimeRewardItem::Claimed unlocks nothing for an empty label, so such a row would pay
        // nothing.
        if (row.rewardType == REWARDTYPE::Vehicle && row.vehicle.empty())
            throw table.Error(entry + ".vehicle", "a Vehicle reward must name its car");
        ladder.rewards.push_back(row);
    }
    return ladder;
}
