#pragma once
// Stands in for the start-up splash's service steps until the splash exists: after the data load
// and before the home scene, the tracking step that starts attribution, the analytics check with
// the remote defaults, then the remote fetch,
// so the events of the session reach analytics.jsonl and the device profile's remote values are in
// force. It writes the outcome to the session log.
#include "gameplay/links/startup_services_link.h"
#include "platform/core/behaviour.h"

namespace app {

class SessionServices : public engine::Behaviour, public QuavGame::Ultilities::IStartupServices {
public:
    // Survives scene loads.
    static SessionServices* Create();

    engine::Routine DOStartServices() override;
};

}  // namespace app
