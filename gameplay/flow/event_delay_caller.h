#pragma once
// Timed editor events on a scene object: each time the component is enabled, every entry waits its
// delay (game time), raises its event list, then calls, destroys or deactivates as its type says.
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/enum_names.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace QuavGame::Ultilities {

enum class TYPEOFF { Call = 0, Destroy = 1, Disable = 2 };

struct EventDelay {
    TYPEOFF type = TYPEOFF::Call;
    float timeDelay = 0;
    // Shared so that a record copied into the array keeps the list the editor filled.
    std::shared_ptr<engine::Event<>> onDelay = std::make_shared<engine::Event<>>();
    bool disableAtEnd = false;
};

class EventDelayCaller : public engine::Behaviour {
public:
    std::vector<EventDelay> eventDelays;

    void OnEnable() override;

private:
    engine::Routine Run(EventDelay delay);
};

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::TYPEOFF> {
    using E = QuavGame::Ultilities::TYPEOFF;
    using N = std::string_view;
    static constexpr std::array entries{std::pair{E::Call, N("Call")}, std::pair{E::Destroy, N("Destroy")},
                                        std::pair{E::Disable, N("Disable")}};
};
