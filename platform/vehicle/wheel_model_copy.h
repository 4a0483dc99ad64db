#pragma once
// A loose copy of a wheel's visible model: the same objects, poses, meshes and materials, standing in
// the world at the model's pose without a parent.
#include <memory>

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace engine::vehicle {

GameObject* CopyWheelModel(const Transform& model);
// The copy's mesh with the most vertices, or null when it has none.
std::shared_ptr<Mesh> LargestMesh(const GameObject& copy);

}  // namespace engine::vehicle
