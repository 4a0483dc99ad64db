#include "platform/sdk/firebase_app.h"

namespace engine::sdk::firebase {

Task<DependencyStatus> App::CheckAndFixDependenciesAsync() {
    Runtime& runtime = Runtime::Get();
    const auto profile = runtime.profile();
    TaskSource<DependencyStatus> source;
    const DependencyStatus status = profile->firebase.dependency;
    runtime.dispatcher().After(profile->firebase.check_latency, [source, status] {
        source.SetResult(status);
        return false;
    });
    return source.task();
}

}  // namespace engine::sdk::firebase
