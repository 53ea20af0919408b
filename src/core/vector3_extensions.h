// Modified copies of vectors and a few vectors derived from them, shared by vehicle, weapon,
// camera and bot code. Stateless; any thread.
#pragma once

#include <cstdint>

#include "platform/engine/vector3.h"

enum class Axes : std::int32_t { X = 0, Y = 1, Z = 2 };

class Vector3Extensions {
public:
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 AddX(engine::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vector3 AddY(engine::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vector3 AddZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static engine::Vector3 SetAxes(engine::Vector3 v, Axes axis, float value);
    // The component chosen by `axis`.
    static float GetAxes(engine::Vector3 v, Axes axis);

    // The unit vector of (x, 0, z); zero when that part is no longer than 0.00001.
    static engine::Vector3 GetHorizontalIdentity(engine::Vector3 v);
    // (0, 1, 0) or (0, -1, 0); zero when |y| is no more than 0.00001.
    static engine::Vector3 GetVerticalIdentity(engine::Vector3 v);
    // pivot + Euler(angles) * (point - pivot).
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
    static bool IsNaNAny(engine::Vector3 v);
};
