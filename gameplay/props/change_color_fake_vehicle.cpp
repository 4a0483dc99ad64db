#include "gameplay/props/change_color_fake_vehicle.h"

#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace QuavGame::Ultilities {

std::string ChangeColorFakeVehicle::LabelOf(const std::string& objectName) {
    std::string label = objectName;
    for (size_t at = label.find("(Clone)"); at != std::string::npos; at = label.find("(Clone)"))
        label.erase(at, 7);
    const size_t first = label.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return label.substr(first, label.find_last_not_of(" \t\r\n") - first + 1);
}

void ChangeColorFakeVehicle::Awake() {
    engine::Log::Info(gameObject().name());
    const std::string colorName = engine::Prefs::GetString(VehicleKeys::Color(LabelOf(gameObject().name())));
    const auto& colors = DataManager::Instance()->allColorDics;
    const auto entry = colors.find(colorName);
    if (entry == colors.end()) return;
    ChangeVehicleBodyColor(entry->second.color);
}

void ChangeColorFakeVehicle::ChangeVehicleBodyColor(engine::Color color) {
    for (const engine::Ref<engine::Renderer>& body : bodyMats)
        if (engine::Renderer* renderer = body.get()) renderer->material().SetColor(color);
}

}  // namespace QuavGame::Ultilities
