#include "foundation/extensions/transform_extensions.h"

namespace Base {

namespace {
template <class Change>
engine::Transform& World(engine::Transform& t, Change change) {
    engine::Vector3 p = t.position();
    change(p);
    t.SetPosition(p);
    return t;
}
template <class Change>
engine::Transform& Local(engine::Transform& t, Change change) {
    engine::Vector3 p = t.localPosition();
    change(p);
    t.SetLocalPosition(p);
    return t;
}
template <class Change>
engine::Transform& Scale(engine::Transform& t, Change change) {
    engine::Vector3 s = t.localScale();
    change(s);
    t.SetLocalScale(s);
    return t;
}
}  // namespace

float GetPosX(const engine::Transform& t) { return t.position().x; }
float GetPosY(const engine::Transform& t) { return t.position().y; }
float GetPosZ(const engine::Transform& t) { return t.position().z; }
float GetLocalPosX(const engine::Transform& t) { return t.localPosition().x; }
float GetLocalPosY(const engine::Transform& t) { return t.localPosition().y; }
float GetLocalPosZ(const engine::Transform& t) { return t.localPosition().z; }

engine::Transform& SetPosition(engine::Transform& t, engine::Vector3 position) {
    t.SetPosition(position);
    return t;
}
engine::Transform& SetPosition(engine::Transform& t, float x, float y, float z) { return SetPosition(t, {x, y, z}); }
engine::Transform& SetX(engine::Transform& t, float x) { return World(t, [&](engine::Vector3& p) { p.x = x; }); }
engine::Transform& SetY(engine::Transform& t, float y) { return World(t, [&](engine::Vector3& p) { p.y = y; }); }
engine::Transform& SetZ(engine::Transform& t, float z) { return World(t, [&](engine::Vector3& p) { p.z = z; }); }

engine::Transform& SetLocalPosition(engine::Transform& t, engine::Vector3 position) {
    t.SetLocalPosition(position);
    return t;
}
engine::Transform& SetLocalPosition(engine::Transform& t, float x, float y, float z) {
    return SetLocalPosition(t, {x, y, z});
}
engine::Transform& SetLocalX(engine::Transform& t, float x) { return Local(t, [&](engine::Vector3& p) { p.x = x; }); }
engine::Transform& SetLocalY(engine::Transform& t, float y) { return Local(t, [&](engine::Vector3& p) { p.y = y; }); }
engine::Transform& SetLocalZ(engine::Transform& t, float z) { return Local(t, [&](engine::Vector3& p) { p.z = z; }); }
engine::Transform& AddLocalX(engine::Transform& t, float x) { return Local(t, [&](engine::Vector3& p) { p.x += x; }); }
engine::Transform& AddLocalY(engine::Transform& t, float y) { return Local(t, [&](engine::Vector3& p) { p.y += y; }); }
engine::Transform& AddLocalZ(engine::Transform& t, float z) { return Local(t, [&](engine::Vector3& p) { p.z += z; }); }

float GetScaleX(const engine::Transform& t) { return t.localScale().x; }
float GetScaleY(const engine::Transform& t) { return t.localScale().y; }
float GetScaleZ(const engine::Transform& t) { return t.localScale().z; }
engine::Transform& SetScale(engine::Transform& t, float all) { return SetScale(t, {all, all, all}); }
engine::Transform& SetScale(engine::Transform& t, float x, float y, float z) { return SetScale(t, {x, y, z}); }
engine::Transform& SetScale(engine::Transform& t, engine::Vector3 scale) {
    t.SetLocalScale(scale);
    return t;
}
engine::Transform& SetScaleX(engine::Transform& t, float x) { return Scale(t, [&](engine::Vector3& s) { s.x = x; }); }
engine::Transform& SetScaleY(engine::Transform& t, float y) { return Scale(t, [&](engine::Vector3& s) { s.y = y; }); }
engine::Transform& SetScaleZ(engine::Transform& t, float z) { return Scale(t, [&](engine::Vector3& s) { s.z = z; }); }
engine::RectTransform& SetLocalScale(engine::RectTransform& t, float all) { return SetLocalScale(t, {all, all, all}); }
engine::RectTransform& SetLocalScale(engine::RectTransform& t, engine::Vector3 scale) {
    t.SetLocalScale(scale);
    return t;
}

engine::Vector3 GetRotation(const engine::Transform& t) { return t.eulerAngles(); }
engine::Vector3 GetLocalRotation(const engine::Transform& t) {
    engine::Vector3 e = t.localEulerAngles();
    if (e.z > 180) e.z -= 360;
    return e;
}
float GetRotation2D(const engine::Transform& t) { return t.eulerAngles().z; }
float GetLocalRotation2D(const engine::Transform& t) { return t.localEulerAngles().z; }
engine::Transform& SetRotation(engine::Transform& t, engine::Vector3 euler) {
    t.SetEulerAngles(euler);
    return t;
}
engine::Transform& SetLocalRotation(engine::Transform& t, engine::Vector3 euler) {
    t.SetLocalEulerAngles(euler);
    return t;
}
engine::Transform& SetRotation2D(engine::Transform& t, float z) {
    engine::Vector3 e = t.eulerAngles();
    e.z = z;
    return SetRotation(t, e);
}
engine::Transform& SetLocalRotation2D(engine::Transform& t, float z) {
    engine::Vector3 e = t.localEulerAngles();
    e.z = z;
    return SetLocalRotation(t, e);
}

}  // namespace Base
