#pragma once
// The car's damage hooks in the vehicle package: its list of wheels, tearing one off (the wheel is
// hidden and a loose copy of its model rolls away on a body of its own) and putting them all back.
// The game's own damage code (health, stored damage, the loose copies' bookkeeping) hangs on the two
// events.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}

namespace engine::vehicle {

class CarController;
class VehicleWheel;

class CarDamage : public Behaviour {
public:
    // Filled from the car's wheels when the component wakes, unless content filled it.
    std::vector<Ref<VehicleWheel>> wheels;
    Ref<CarController> carController;

    // Raised with the wheel and its loose copy right after the copy is made, before it gets its body.
    Event<VehicleWheel&, GameObject&> wheelCloneCreated;
    // Raised for each wheel as RepairWHeel puts it back.
    Event<VehicleWheel&> wheelRepaired;

    // Tears the wheel off: hides it, drops a loose copy of its model (hidden too with disableInit, for a
    // wheel restored as lost), marks the stability control broken, then calls ondone. Nothing happens,
    // and ondone is not called, without a car, for a missing wheel or one already off. With an owner,
    // ondone is skipped once the owner is gone (as it is when this component is).
    void DetachWheel(VehicleWheel* wheel, bool disableInit, std::function<void()> ondone = {});
    void DetachWheel(VehicleWheel* wheel, bool disableInit, const Object& owner, std::function<void()> ondone);
    // Destroys the loose copies and puts every wheel back: shown, re-inflated, stability control mended.
    void RepairWHeel();

    // The loose copies made so far that still exist.
    std::vector<GameObject*> wheelClones() const;

protected:
    void Awake() override;

private:
    void Detach(VehicleWheel& wheel, bool disableInit);

    std::vector<Ref<GameObject>> clones_;
};

}  // namespace engine::vehicle
