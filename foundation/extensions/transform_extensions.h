#pragma once
// Shortcuts on a transform's position, scale and rotation: read one coordinate, set all three, set
// one keeping the other two, add to one local coordinate. Rotations are Euler angles in degrees.
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/ui/rect_transform.h"

namespace Base {

float GetPosX(const engine::Transform& t);
float GetPosY(const engine::Transform& t);
float GetPosZ(const engine::Transform& t);
float GetLocalPosX(const engine::Transform& t);
float GetLocalPosY(const engine::Transform& t);
float GetLocalPosZ(const engine::Transform& t);
engine::Transform& SetPosition(engine::Transform& t, engine::Vector3 position);
engine::Transform& SetPosition(engine::Transform& t, float x, float y, float z);
engine::Transform& SetX(engine::Transform& t, float x);
engine::Transform& SetY(engine::Transform& t, float y);
engine::Transform& SetZ(engine::Transform& t, float z);
engine::Transform& SetLocalPosition(engine::Transform& t, engine::Vector3 position);
engine::Transform& SetLocalPosition(engine::Transform& t, float x, float y, float z);
engine::Transform& SetLocalX(engine::Transform& t, float x);
engine::Transform& SetLocalY(engine::Transform& t, float y);
engine::Transform& SetLocalZ(engine::Transform& t, float z);
engine::Transform& AddLocalX(engine::Transform& t, float x);
engine::Transform& AddLocalY(engine::Transform& t, float y);
engine::Transform& AddLocalZ(engine::Transform& t, float z);

// All on the local scale.
float GetScaleX(const engine::Transform& t);
float GetScaleY(const engine::Transform& t);
float GetScaleZ(const engine::Transform& t);
engine::Transform& SetScale(engine::Transform& t, float all);
engine::Transform& SetScale(engine::Transform& t, float x, float y, float z);
engine::Transform& SetScale(engine::Transform& t, engine::Vector3 scale);
engine::Transform& SetScaleX(engine::Transform& t, float x);
engine::Transform& SetScaleY(engine::Transform& t, float y);
engine::Transform& SetScaleZ(engine::Transform& t, float z);
engine::RectTransform& SetLocalScale(engine::RectTransform& t, float all);
engine::RectTransform& SetLocalScale(engine::RectTransform& t, engine::Vector3 scale);

engine::Vector3 GetRotation(const engine::Transform& t);
// Local angles with z above 180 turned into z - 360.
engine::Vector3 GetLocalRotation(const engine::Transform& t);
float GetRotation2D(const engine::Transform& t);
float GetLocalRotation2D(const engine::Transform& t);
engine::Transform& SetRotation(engine::Transform& t, engine::Vector3 euler);
engine::Transform& SetLocalRotation(engine::Transform& t, engine::Vector3 euler);
// The 2D forms set only z.
engine::Transform& SetRotation2D(engine::Transform& t, float z);
engine::Transform& SetLocalRotation2D(engine::Transform& t, float z);

}  // namespace Base
