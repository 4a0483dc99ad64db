#pragma once
// The car meshes, made procedurally: a body shell of a few thousand vertices, plain boxes and a wheel.
#include <memory>
#include <string>

#include "platform/math/vector3.h"
#include "platform/render/mesh.h"

namespace content {

// A box of `size` (origin at the centre of its underside) made of `segments` x `segments` quads per
// face, its upper part drawn in towards a cabin.
std::shared_ptr<engine::Mesh> MakeCarBodyMesh(const engine::Vector3& size, int segments);
// A plain box of the same make (a collision shell, a panel, a pane of glass).
std::shared_ptr<engine::Mesh> MakeBoxMesh(const std::string& name, const engine::Vector3& size, int segments);
// A wheel of the radius and width, its axle along x, centred on the origin.
std::shared_ptr<engine::Mesh> MakeWheelMesh(float radius, float width, int sides);

}  // namespace content
