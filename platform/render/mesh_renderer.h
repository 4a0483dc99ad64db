#pragma once
// Draws the mesh of the MeshFilter on the same object; its bounds are that mesh's.
#include "platform/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The mesh's bounds, or the set ones when the object has no mesh.
    Bounds localBounds() const override;
};

}  // namespace engine
