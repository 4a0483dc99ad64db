#pragma once
// The services' part of the start-up (analytics and the remote configuration), which runs after the
// data load and before the home scene loads, so the events of the first screens are not dropped.
// Until the start-up splash of the ads layer runs it, a stand-in of the executable provides it;
// without one the start-up goes straight on.
#include "gameplay/links/link_ref.h"
#include "platform/core/routine.h"

namespace QuavGame::Ultilities {

class IStartupServices {
public:
    virtual ~IStartupServices() = default;
    virtual engine::Routine DOStartServices() = 0;
};

}  // namespace QuavGame::Ultilities
