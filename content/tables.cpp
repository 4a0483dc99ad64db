#include "content/tables.h"

namespace content {

std::shared_ptr<const Tables> Tables::Load(const std::filesystem::path& folder) {
    auto tables = std::make_shared<Tables>();
    tables->data = DataManagerSettings::Load(folder / "game_data.json");
    tables->sound = QuavGame::Ultilities::SoundSettings::Load(folder / "sound.json");
    tables->catalogue = QuavGame::Ultilities::VehicleCatalogueData::Load(folder);
    tables->effects = EffectSettings::Load(folder / "effects.json");
    return tables;
}

}  // namespace content
