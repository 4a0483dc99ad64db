#pragma once
// The home canvas's content: its button manager with the home commands, the main screen, the garage
// with the car list, advanced customisation with its tabs and four lists built from the catalogue's
// tables, the offers and their prices, the currency texts and the drag surface of inspect mode.
namespace engine {
class GameObject;
}
namespace QuavGame::Ultilities {
struct VehicleCatalogueData;
}

namespace content {

void BuildHomeCanvasContent(engine::GameObject& canvas, const QuavGame::Ultilities::VehicleCatalogueData& catalogue);

}  // namespace content
