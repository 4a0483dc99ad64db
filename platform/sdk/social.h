#pragma once
// The social SDK: the game only initialises it at start; the call is recorded in services.jsonl.
#include <atomic>

#include "platform/sdk/runtime.h"

namespace engine::sdk::social {

class Social {
public:
    static void Initialize();
    static bool IsInitialized();
};

// The local backend.
class SocialService final : public Backend {
public:
    explicit SocialService(Runtime& runtime) : runtime_(runtime) {}
    static SocialService& Get() { return Runtime::Get().backend<SocialService>(); }

    void Initialize();
    bool initialized() const { return initialized_; }

private:
    Runtime& runtime_;
    std::atomic<bool> initialized_{false};
};

}  // namespace engine::sdk::social
