#pragma once
// The physics layers the gameplay tells apart, by name: content numbers them at start-up.
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/physics/physics_layers.h"

namespace QuavGame::Ultilities {

struct LayerNames {
    // The cars' bodies.
    static constexpr std::string_view Vehicle = "Vehicle";
    // Parts broken off a car.
    static constexpr std::string_view DetachPart = "DetachPart";
    static constexpr std::string_view Road = "Road";

    // The object sits on the named layer (false while no layer has that name).
    static bool IsOn(const engine::GameObject& object, std::string_view name) {
        const int layer = engine::PhysicsLayers::Get().Layer(name);
        return layer >= 0 && object.layer() == layer;
    }
};

}  // namespace QuavGame::Ultilities
