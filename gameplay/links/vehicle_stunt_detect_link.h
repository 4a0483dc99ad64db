#pragma once
// The player car's stunt detector (VehicleStuntDetect) as the flow, the scene controllers and the
// spawner call it: the car's components are built on the flow, so the flow reaches them through this.
namespace engine {
class Transform;
}

namespace QuavGame::Ultilities {

class IVehicleStuntDetect {
public:
    virtual ~IVehicleStuntDetect() = default;

    virtual void ResetStunts() = 0;
    // The car was put somewhere (spawn, respawn, recovery): the odometer counts from here.
    virtual void ResetOdometer() = 0;
    // Where a level's camera rig is put when the car arrives, or null.
    virtual engine::Transform* forceCameraPosition() const = 0;
    // Starts the nitro boost; refused while one runs or cools down, and without nitro left.
    virtual void Nitro() = 0;
    // The stuck recovery the player asks for: the car is set upright `seconds` from now.
    virtual void RequestRecovery(float seconds) = 0;
    // The car has reached the level's finish (its end screen is the reward panel).
    virtual bool finishShown() const = 0;
    // The fire of a badly damaged car.
    virtual void ShowFireDamage(bool show) = 0;
    // A challenge decided outside the car (the hunt's end) marks it finished or not.
    virtual void SetIsShowingFinish(bool finished) = 0;
};

}  // namespace QuavGame::Ultilities
