#include "content/tables.h"

#include "ads/settings/ads_settings_table.h"

namespace content {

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
    return tables;
}

}  // namespace content
