#pragma once
// A ball of `radius` around `center`; the largest axis of the object's scale scales the radius.
#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ClosestPointLocal(const Vector3& point, const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    float ScaledRadius(const Vector3& scale) const;
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
