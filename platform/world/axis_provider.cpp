#include "platform/world/axis_provider.h"

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/owner_bound.h"

namespace engine {

namespace {

using BoundSource = OwnerBound<float(const std::string& axisName)>;

// The installed source lives with the engine, so a test's source never leaks into the next one.
struct AxisSourceSlot final : EngineService {
    BoundSource source;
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
    if (slot.source && !slot.source.Callable()) ResetSource();  // its owner is gone
    // Copied so a source that replaces itself while it runs stays alive until it returns.
    const BoundSource source = slot.source;
    if (std::optional<float> value = source(axisName)) return *value;
    return DefaultAxis(axisName);
}

void AxisProvider::SetSource(Source source) { Slot().source = BoundSource(std::move(source)); }

void AxisProvider::SetSource(const Object& owner, Source source) {
    Slot().source = BoundSource(owner, std::move(source));
}

void AxisProvider::ResetSource() { Slot().source = {}; }

}  // namespace engine
