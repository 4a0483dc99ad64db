#include "platform/sdk/runtime.h"

namespace engine::sdk {

namespace {
std::atomic<Runtime*> g_current{nullptr};
}  // namespace

Runtime::Runtime()
    : profile_(std::make_shared<const DeviceProfile>()), engine_(Engine::Current()), previous_(g_current.load()) {
    g_current = this;
}

Runtime::~Runtime() {
    // Callbacks still running on a worker thread may call back in; let them finish first.
    dispatcher_.JoinWorkerDeliveries();
    {
        std::lock_guard lock(backends_mutex_);
        while (!backend_order_.empty()) {
            Backend* last = backend_order_.back();
            backend_order_.pop_back();
            for (auto it = backends_.begin(); it != backends_.end(); ++it)
                if (it->second.get() == last) {
                    backends_.erase(it);
                    break;
                }
        }
    }
    g_current = previous_;
}

Runtime& Runtime::Get() {
    Runtime* current = g_current.load();
    if (current && current->engine_ == Engine::Current()) return *current;
    return Engine::Get().Service<Runtime>();
}

std::shared_ptr<const DeviceProfile> Runtime::profile() const {
    std::lock_guard lock(profile_mutex_);
    return profile_;
}

void Runtime::UseProfile(DeviceProfile profile) {
    {
        std::lock_guard lock(profile_mutex_);
        profile_ = std::make_shared<const DeviceProfile>(std::move(profile));
    }
    std::vector<Backend*> backends;
    {
        std::lock_guard lock(backends_mutex_);
        backends = backend_order_;
    }
    for (Backend* backend : backends) backend->OnProfileChanged();
}

void Runtime::Record(Channel channel, std::string_view call, Recorder::Json fields) {
    recorder_.Record(channel, call, dispatcher_.now().game, std::move(fields));
}

void Runtime::OnInput() { dispatcher_.SettleDue(Engine::Get().clock()); }

void Runtime::OnTweens() { dispatcher_.StartWorkerDeliveries(); }

void Runtime::OnLateFrame() { dispatcher_.JoinWorkerDeliveries(); }

}  // namespace engine::sdk
