#include "platform/core/transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

Transform& Component::transform() const { return game_object_->transform(); }
const std::string& Component::tag() const { return game_object_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return game_object_->CompareTag(tag); }

Transform::~Transform() = default;

void Transform::SetLocalPosition(const Vector3& p) {
    local_position_ = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    local_rotation_ = q.Normalized();
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    local_scale_ = s;
    Touch();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

Quaternion Transform::rotation() const {
    Quaternion q = local_rotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->local_rotation_ * q;
    return q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = local_scale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->local_scale_, s);
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
    for (const Transform* p = parent_; p; p = p->parent_)
        m = Matrix4x4::TRS(p->local_position_, p->local_rotation_, p->local_scale_) * m;
    return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 v = p;
    for (const Transform* t = this; t; t = t->parent_)
        v = t->local_position_ + t->local_rotation_ * Vector3::Scale(t->local_scale_, v);
    return v;
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 out = v;
    for (const Transform* t = this; t; t = t->parent_) out = t->local_rotation_ * Vector3::Scale(t->local_scale_, out);
    return out;
}

namespace {
Vector3 SafeInverseScale(const Vector3& s) {
    auto inv = [](float f) { return f == 0 ? 0.0f : 1.0f / f; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    return Vector3::Scale(SafeInverseScale(local_scale_), Quaternion::Inverse(local_rotation_) * (local - local_position_));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
    return Vector3::Scale(SafeInverseScale(local_scale_), Quaternion::Inverse(local_rotation_) * local);
}

void Transform::Translate(const Vector3& delta, Space relative_to) {
    SetPosition(position() + (relative_to == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space relative_to) {
    Quaternion q = Quaternion::Euler(euler);
    if (relative_to == Space::Self) {
        SetLocalRotation(local_rotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& world_up) {
    Vector3 dir = target - position();
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, world_up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("SetParent would make a cycle");
    Vector3 world_pos = position();
    Quaternion world_rot = rotation();
    Vector3 world_scale = lossyScale();
    GameObject& go = gameObject();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (go.scene_) {
        std::erase(go.scene_->roots, &go);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        go.SetSceneRecursively(parent_->gameObject().scene_);
    } else {
        SceneData* scene = go.scene_ ? go.scene_ : Engine::Get().targetScene();
        go.SetSceneRecursively(scene);
        if (scene) scene->roots.push_back(&go);
    }
    if (world_position_stays) {
        local_position_ = parent_ ? parent_->InverseTransformPoint(world_pos) : world_pos;
        local_rotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * world_rot).Normalized() : world_rot;
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        local_scale_ = Vector3::Scale(world_scale, SafeInverseScale(ps));
    }
    Touch();
    OnParentChanged();
    go.RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(siblings.begin(), siblings.end(), this);
        return static_cast<int>(it - siblings.begin());
    }
    const GameObject& go = gameObject();
    if (!go.scene_) return 0;
    auto& roots = go.scene_->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &go) - roots.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T>& list, T item, int index) {
    std::erase(list, item);
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (GameObject& go = gameObject(); go.scene_) {
        MoveTo(go.scene_->roots, &go, index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next || slash == std::string::npos) return const_cast<Transform*>(next);
        current = next;
        start = slash + 1;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

uint64_t Transform::WorldVersion() const {
    uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_) v += t->version_;
    return v;
}

}  // namespace engine
