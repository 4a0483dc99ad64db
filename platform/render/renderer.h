#pragma once
// Base of everything drawn: an enabled flag, world bounds and one material. The material starts as a
// shared one (from an asset); the first call of material() gives this renderer its own copy, and from
// then on both accessors read that copy, so edits never reach other renderers of the same asset.
#include <memory>

#include "platform/core/component.h"
#include "platform/math/bounds.h"
#include "platform/render/material.h"

namespace engine {

class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Axis-aligned box around the local bounds after the object's transform.
    Bounds bounds() const;
    // Local bounds: the mesh's for mesh renderers, else what was set.
    virtual Bounds localBounds() const { return local_bounds_; }
    void SetLocalBounds(const Bounds& bounds) { local_bounds_ = bounds; }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Also drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one (or made fresh) on the first call.
    Material& material();
    bool hasOwnMaterial() const { return owns_material_; }

private:
    bool enabled_ = true;
    Bounds local_bounds_;
    std::shared_ptr<Material> material_;
    bool owns_material_ = false;
};

}  // namespace engine
