// The one header that sees Bullet: conversions between the engine's maths and Bullet's, for the
// physics sources only. The engine is left-handed and Bullet handedness-free, so the numbers pass
// through unchanged. Any thread.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace physics {

inline btVector3 ToBt(engine::Vector3 v) { return {v.x, v.y, v.z}; }
inline engine::Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline engine::Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(engine::Vector3 position, engine::Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace physics
