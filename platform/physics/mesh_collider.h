#pragma once
// Collision geometry from a mesh's triangle submeshes: its exact triangles (static or kinematic use), or
// with `convex` the hull of its vertices (needed on a moving body). The shape is rebuilt whenever the
// mesh is set, also when the same mesh is set again after its vertices were edited; when only the vertex
// positions changed, the triangle tree is refitted instead of rebuilt.
#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    Vector3 center() const override { return {}; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    bool RefitShape(btCollisionShape& shape, const Vector3& scale) override;
    Vector3 ClosestPointLocal(const Vector3& point, const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
