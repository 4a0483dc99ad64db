#include "platform/world/axis_provider.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/input.h"

namespace engine {

namespace {

// The installed source lives with the engine, so a test's source never leaks into the next one.
struct AxisSourceSlot final : EngineService {
    AxisProvider::Source source;
    std::shared_ptr<Object*> owner;  // the owner's alive slot; null when the source has no owner
};

AxisSourceSlot& Slot() { return Engine::Get().Service<AxisSourceSlot>(); }

// The reading used while no source is installed.
float DefaultAxis(const std::string& axisName) {
    const bool x = axisName == "Mouse X";
    if (!x && axisName != "Mouse Y") return Input::GetAxis(axisName);
    float drag = 0;
    for (const PointerEvent& e : Input::pointerEvents())
        if (e.phase != PointerPhase::Began) drag += x ? e.delta.x : e.delta.y;
    return drag * AxisProvider::kAxisPerPixel;
}

}  // namespace

float AxisProvider::GetAxis(const std::string& axisName) {
    AxisSourceSlot& slot = Slot();
    if (slot.source && slot.owner && !*slot.owner) ResetSource();
    if (!slot.source) return DefaultAxis(axisName);
    // Copied so a source that replaces itself while it runs stays alive until it returns.
    Source source = slot.source;
    return source(axisName);
}

void AxisProvider::SetSource(Source source) {
    AxisSourceSlot& slot = Slot();
    slot.source = std::move(source);
    slot.owner.reset();
}

void AxisProvider::SetSource(const Object& owner, Source source) {
    AxisSourceSlot& slot = Slot();
    slot.source = std::move(source);
    slot.owner = owner.AliveSlot();
}

void AxisProvider::ResetSource() {
    AxisSourceSlot& slot = Slot();
    slot.source = nullptr;
    slot.owner.reset();
}

}  // namespace engine
