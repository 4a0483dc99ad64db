#pragma once
// The car the flow singleton of the gameplay layer announces for a distance unlock, as the vehicle
// catalogue asks for it. The flow singleton links itself when it wakes; without one there is none.
#include <string>

#include "foundation/links/component_link.h"

namespace QuavGame::Ultilities {

class IUnlockOffer {
public:
    virtual ~IUnlockOffer() = default;
    // The announced car's asset label; empty for none.
    virtual std::string PotentialUnlockVehicle() const = 0;
};

using UnlockOfferLink = Base::ComponentLink<IUnlockOffer>;

}  // namespace QuavGame::Ultilities
