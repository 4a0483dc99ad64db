#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy. Children are owned
// through the hierarchy: destroying a parent destroys its children.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

class Transform : public Component {
public:
    ~Transform() override;

    // Local pose, relative to the parent.
    const Vector3& localPosition() const { return local_position_; }
    const Quaternion& localRotation() const { return local_rotation_; }
    const Vector3& localScale() const { return local_scale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    enum class Space { World, Self };
    void Translate(const Vector3& delta, Space relative_to = Space::Self);
    void Rotate(const Vector3& euler, Space relative_to = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& world_up = Vector3::up());
    void LookAt(const Transform& target, const Vector3& world_up = Vector3::up()) {
        LookAt(target.position(), world_up);
    }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* parent, bool world_position_stays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    void DetachChildren();

    // Counts every change of this transform's local pose or parent; physics uses it to notice teleports.
    uint64_t version() const { return version_; }
    // Changes anywhere up the chain: the sum of this and every ancestor's version.
    uint64_t WorldVersion() const;

protected:
    // The hierarchy hooks of derived transforms (rect transforms) run on re-parenting.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void Touch() { ++version_; }

    Vector3 local_position_{};
    Quaternion local_rotation_{};
    Vector3 local_scale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
};

}  // namespace engine
