#pragma once
// Writes to the session log what happens to the player's car as a player would see it: its health as
// it changes, each panel coming loose and breaking off, each wheel lost, the fire of a wreck; and,
// when the car appears, the damage it carries over from earlier runs; and its body when it is saved.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}
namespace engine::vehicle {
class CarController;
class VehicleWheel;
}  // namespace engine::vehicle
namespace QuavGame::Ultilities {
class DetachablePart;
}

namespace app {

class DamageWatcher : public engine::Behaviour {
public:
    // Watches from the next frame on; survives scene loads.
    static DamageWatcher* Create();

    void Update() override;
    // The game saves the car's damage when it loses the focus: what it saves.
    void OnApplicationFocus(bool focused) override;

private:
    enum class PanelState { On, Hanging, Off };
    struct Panel {
        engine::Ref<QuavGame::Ultilities::DetachablePart> part;
        std::string name;
        PanelState state = PanelState::On;
    };
    struct Wheel {
        engine::Ref<engine::vehicle::VehicleWheel> wheel;
        bool lost = false;
    };

    // Takes up a newly seen car once its damage has been restored (its first frame has run).
    void Watch(engine::vehicle::CarController& car);
    static PanelState StateOf(const QuavGame::Ultilities::DetachablePart& part);
    // "body dents N vertices, shape H": how many vertices of the car's body are off their template
    // place, and a digest of all their positions, so two runs can be compared.
    std::string BodyState() const;

    engine::Ref<engine::vehicle::CarController> car_;
    engine::Ref<engine::GameObject> fire_;
    std::vector<Panel> panels_;
    std::vector<Wheel> wheels_;
    int health_ = -1;
    bool burning_ = false;
    int framesSeen_ = 0;
};

}  // namespace app
