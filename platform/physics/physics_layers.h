#pragma once
// The 32 physics layers: their names and the collision matrix (which pairs of layers touch). Every pair
// collides until told otherwise. Layer 0 is "Default"; the project's own layers ("Road" and the like)
// are named by content at start-up. A GameObject's layer number selects its row.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace engine {

class PhysicsLayers : public EngineService {
public:
    static constexpr int kCount = 32;

    PhysicsLayers();
    static PhysicsLayers& Get() { return Engine::Get().Service<PhysicsLayers>(); }

    // Names a layer; an empty name leaves it unnamed. An index outside 0..31 is reported and ignored.
    void SetName(int layer, std::string name);
    // The layer's name, empty for an unnamed layer or an index out of range.
    const std::string& Name(int layer) const;
    // The layer of that name, or -1.
    int Layer(std::string_view name) const;

    void IgnoreCollision(int layerA, int layerB, bool ignore = true);
    bool IsCollisionIgnored(int layerA, int layerB) const { return !Collide(layerA, layerB); }
    // Hot path of the collision filter: indices must be in range.
    bool Collide(int layerA, int layerB) const { return (rows_[layerA & 31] >> (layerB & 31)) & 1u; }
    // Changes whenever the matrix does, so the world can refresh pairs it has already made.
    uint64_t matrixVersion() const { return matrix_version_; }

private:
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> rows_;
    uint64_t matrix_version_ = 0;
};

// Layer masks: one bit per layer.
struct LayerMask {
    int value = 0;

    static constexpr int kEverything = ~0;
    // Every layer but "Ignore Raycast" (layer 2): what queries test unless told otherwise.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    static int NameToLayer(std::string_view name) { return PhysicsLayers::Get().Layer(name); }
    static std::string LayerToName(int layer) { return PhysicsLayers::Get().Name(layer); }
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1); }
};

}  // namespace engine
