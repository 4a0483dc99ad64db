#pragma once
// The editor data tables of content/data, read and checked once before anything is registered.
#include <filesystem>
#include <memory>

#include "ads/settings/ads_settings.h"
#include "foundation/data/data_manager_table.h"
#include "foundation/sound/sound_table.h"
#include "foundation/vehicles/vehicle_tables.h"
#include "gameplay/effects/effect_table.h"
#include "ui/popup/popup_table.h"
#include "ui/quality/quality_tiers.h"
#include "ui/quality/screen_ratio_table.h"
#include "ui/reward/reward_ladder.h"

namespace content {

struct Tables {
    DataManagerSettings data;
    QuavGame::Ultilities::SoundSettings sound;
    QuavGame::Ultilities::VehicleCatalogueData catalogue;
    EffectSettings effects;
    QuavGame::Ultilities::QualityTiers quality;
    ScreenRatioTable screenRatios;
    // The popup groups of the home, game and shared canvases.
    QuavGame::Ultilities::PopupTable homePopups;
    QuavGame::Ultilities::PopupTable gamePopups;
    QuavGame::Ultilities::PopupTable multiScenePopups;
    std::shared_ptr<Base::Ads::AdsSettings> ads;
    RewardLadder playtimeRewards;

    // Throws engine::TableError naming the file, the entry and the rule.
    static std::shared_ptr<const Tables> Load(const std::filesystem::path& folder);
};

}  // namespace content
