#pragma once
// A capsule of total `height` (caps included) and `radius` along one of the object's axes.
#include "platform/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ClosestPointLocal(const Vector3& point, const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    struct Scaled {
        float radius;
        float halfSegment;  // half the length of the straight part
    };
    Scaled ScaledSize(const Vector3& scale) const;
    Vector3 Axis() const;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    Direction direction_ = Direction::Y;
};

}  // namespace engine
