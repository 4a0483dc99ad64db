#pragma once
// The home of the simulated services inside one engine: the device profile in use, the dispatcher
// that times their answers, the recorder of what the game sends, and each service's backend.
//
// It is an engine service, made on first use on the main thread and destroyed with the engine (its
// worker threads are joined first). Worker-thread callbacks reach it through Runtime::Get(), which
// never touches the engine's service table, so a callback on another thread may call back into a
// service safely.
#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/device_profile.h"
#include "platform/sdk/dispatcher.h"
#include "platform/sdk/recorder.h"

namespace engine::sdk {

// A service's local backend; owned by the runtime.
class Backend {
public:
    virtual ~Backend() = default;
    // The device profile was replaced.
    virtual void OnProfileChanged() {}
};

class Runtime final : public EngineService {
public:
    Runtime();
    ~Runtime() override;

    // The runtime of the current engine (made on first use, on the main thread).
    static Runtime& Get();

    // The profile in force. A snapshot: safe to keep while the profile is replaced.
    std::shared_ptr<const DeviceProfile> profile() const;
    void UseProfile(DeviceProfile profile);

    Dispatcher& dispatcher() { return dispatcher_; }
    Recorder& recorder() { return recorder_; }
    // Records a call with the current game time.
    void Record(Channel channel, std::string_view call, Recorder::Json fields = Recorder::Json::object());

    // The backend of type T, made on first use. Thread-safe.
    template <class T>
    T& backend() {
        std::lock_guard lock(backends_mutex_);
        auto it = backends_.find(std::type_index(typeid(T)));
        if (it != backends_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        backend_order_.push_back(made.get());
        backends_.emplace(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    void OnInput() override;
    void OnTweens() override;
    void OnLateFrame() override;

private:
    mutable std::mutex profile_mutex_;
    std::shared_ptr<const DeviceProfile> profile_;
    Dispatcher dispatcher_;
    Recorder recorder_;
    std::recursive_mutex backends_mutex_;
    std::unordered_map<std::type_index, std::unique_ptr<Backend>> backends_;
    std::vector<Backend*> backend_order_;
    Engine* engine_ = nullptr;
    Runtime* previous_ = nullptr;
};

}  // namespace engine::sdk
