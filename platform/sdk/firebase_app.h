#pragma once
// The service's start-up check: whether the device has what the analytics and remote-configuration
// service needs. The task completes after the profile's latency with the profile's status; a
// ContinueWith continuation then runs on a worker thread, as on the device.
#include "platform/sdk/firebase_task.h"
#include "platform/sdk/firebase_types.h"

namespace engine::sdk::firebase {

class App {
public:
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
};

}  // namespace engine::sdk::firebase
