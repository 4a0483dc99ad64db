#pragma once
// Holds the mesh an object draws. The mesh starts as the shared one of its model; the first call of
// mesh() gives this holder its own copy to edit (the car damage dents it), leaving the shared one as is.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Also drops this holder's own copy.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This holder's own mesh, cloned from the shared one on the first call; null when there is none.
    std::shared_ptr<Mesh> mesh();
    bool hasOwnMesh() const { return owns_mesh_; }

private:
    std::shared_ptr<Mesh> mesh_;
    bool owns_mesh_ = false;
};

}  // namespace engine
