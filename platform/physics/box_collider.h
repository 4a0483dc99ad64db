#pragma once
// A box of `size` around `center` (both in the object's own axes, scaled by its transform).
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ClosestPointLocal(const Vector3& point, const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 HalfExtents(const Vector3& scale) const;
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
