#pragma once
// The play-time reward ladder table (content/data/playtime_rewards.json): rows in increasing time of
// play, each paying money, diamonds or a car.
#include <filesystem>
#include <vector>

#include "platform/core/data_table.h"
#include "ui/reward/playtime_reward.h"

struct RewardLadder {
    std::vector<Reward> rewards;

    static RewardLadder Load(const std::filesystem::path& path);
    // Throws engine::TableError for an empty ladder, a time that is not after the row before, a
    // negative amount or a car reward without a car.
    static RewardLadder Parse(const engine::DataTable& table);
};
