#include "platform/physics/physics_layers.h"

#include "platform/core/log.h"

namespace engine {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }
const std::string kNoName;
}  // namespace

PhysicsLayers::PhysicsLayers() {
    rows_.fill(~0u);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void PhysicsLayers::SetName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Error("PhysicsLayers: layer " + std::to_string(layer) + " is outside 0..31; name '" + name +
                   "' not set");
        return;
    }
    names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsLayers::Name(int layer) const {
    return InRange(layer) ? names_[static_cast<size_t>(layer)] : kNoName;
}

int PhysicsLayers::Layer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void PhysicsLayers::IgnoreCollision(int layerA, int layerB, bool ignore) {
    if (!InRange(layerA) || !InRange(layerB)) {
        Log::Error("PhysicsLayers: IgnoreCollision with a layer outside 0..31 (" + std::to_string(layerA) + ", " +
                   std::to_string(layerB) + ")");
        return;
    }
    auto set = [ignore](uint32_t& row, int bit) {
        if (ignore) {
            row &= ~(1u << bit);
        } else {
            row |= 1u << bit;
        }
    };
    set(rows_[static_cast<size_t>(layerA)], layerB);
    set(rows_[static_cast<size_t>(layerB)], layerA);
    ++matrix_version_;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
