#include "content/tables.h"

#include "ads/settings/ads_settings_table.h"
#include <algorithm>
#include <string>

namespace content {

namespace {

// A car reward of the play-time ladder names a car of the catalogue.
void CheckRewardCars(const Tables& tables) {
    const auto& cars = tables.catalogue.vehicleData->vehicleDatas;
    const auto& rewards = tables.playtimeRewards.rewards;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].rewardType != REWARDTYPE::Vehicle) continue;
        const bool known = std::any_of(cars.begin(), cars.end(),
                                       [&](const auto& car) { return car.vehicleAddressLabel == rewards[i].vehicle; });
        if (!known)
            throw engine::TableError("playtime_rewards.json", "rewards[" + std::to_string(i) + "].vehicle",
                                     "\"" + rewards[i].vehicle + "\" is not a car of vehicle_data.json");
    }
}

}  // namespace

std::shared_ptr<const Tables> Tables::Load(const std::filesystem::path& folder) {
    auto tables = std::make_shared<Tables>();
    tables->data = DataManagerSettings::Load(folder / "game_data.json");
    tables->sound = QuavGame::Ultilities::SoundSettings::Load(folder / "sound.json");
    tables->catalogue = QuavGame::Ultilities::VehicleCatalogueData::Load(folder);
    tables->effects = EffectSettings::Load(folder / "effects.json");
    tables->quality = QuavGame::Ultilities::QualityTiers::Load(folder / "quality.json");
    tables->screenRatios = ScreenRatioTable::Load(folder / "screen_ratios.json");
    tables->homePopups = QuavGame::Ultilities::PopupTable::Load(folder / "popups_home.json");
    tables->gamePopups = QuavGame::Ultilities::PopupTable::Load(folder / "popups_game.json");
    tables->multiScenePopups = QuavGame::Ultilities::PopupTable::Load(folder / "popups_multi_scene.json");
    tables->ads = Base::Ads::LoadAdsSettings(folder / "ads.json");
    tables->playtimeRewards = RewardLadder::Load(folder / "playtime_rewards.json");
    CheckRewardCars(*tables);
    return tables;
}

}  // namespace content
