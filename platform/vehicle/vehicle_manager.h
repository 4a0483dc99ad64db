#pragma once
// Who the player is driving: the active player car and the player's camera, per engine. Pedals of
// the mobile controls register here while enabled.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace engine::vehicle {

class CarController;
class ChaseCamera;
class UIPedal;
enum class PedalKind;

class VehicleManager : public EngineService {
public:
    static VehicleManager& Get() { return Engine::Get().Service<VehicleManager>(); }

    // The player car, null once it is destroyed.
    CarController* activePlayerVehicle() const;
    ChaseCamera* activePlayerCamera() const;

    // Makes the car the player's: it takes the player's inputs when controllable, and its engine is
    // started or stopped. The previous player car stops listening to the player.
    void RegisterPlayerVehicle(CarController& car, bool isControllable = true, bool isEngineRunning = true);
    void DeregisterPlayerVehicle();
    void SetPlayerCamera(ChaseCamera* camera);

    void AddPedal(UIPedal& pedal);
    void RemovePedal(const UIPedal& pedal);
    // The first enabled pedal of the kind, or null.
    UIPedal* Pedal(PedalKind kind) const;

private:
    Ref<CarController> active_player_vehicle_;
    Ref<ChaseCamera> active_player_camera_;
    std::vector<Ref<UIPedal>> pedals_;
};

}  // namespace engine::vehicle
