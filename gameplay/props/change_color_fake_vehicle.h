#pragma once
// A display car (a parked copy of one of the player's cars) painted in the colour the player chose
// for that car: the car is the one its object is named after. A car with no stored colour, or one the
// catalogue does not know, keeps its own paint.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace QuavGame::Ultilities {

class ChangeColorFakeVehicle : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> bodyMats;

    // The car's asset label from an object name: without "(Clone)", trimmed.
    static std::string LabelOf(const std::string& objectName);
    // Every body renderer's own material takes the colour.
    void ChangeVehicleBodyColor(engine::Color color);

    void Awake() override;
};

}  // namespace QuavGame::Ultilities
