#pragma once
// Ready-made meshes for scenery and tests.
#include <memory>

#include "platform/render/mesh.h"

namespace engine {

// A box of the given size centred on the origin (a cube of side one by default): four vertices per
// face, so each face has its own normal, and texture coordinates spanning each face.
std::shared_ptr<Mesh> MakeBoxMesh(const Vector3& size = Vector3::one());

}  // namespace engine
