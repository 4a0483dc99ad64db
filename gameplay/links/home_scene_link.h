#pragma once
// The home scene controller (HomeSceneData) as the gameplay layer calls it: the garage car's spot,
// its spawn and the garage cameras.
namespace engine {
class Transform;
}

namespace QuavGame::Ultilities {

class IHomeSceneData {
public:
    virtual ~IHomeSceneData() = default;

    virtual engine::Transform* vehicleSpawnPoint() const = 0;
    // Clears the garage car and spawns the current one for the home template.
    virtual void VehicleSpawner() = 0;
    virtual void ShowGarageCamera(bool show) = 0;
    virtual void CalculateFreeLookCameraRange(float range) = 0;
};

}  // namespace QuavGame::Ultilities
