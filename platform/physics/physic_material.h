// The surface of a collider: friction and bounciness with their combine rules, stored inline on the
// collider. Bullet knows one friction per contact, so the dynamic friction is the one used and the
// static friction is kept for the data. Any thread.
#pragma once

#include "platform/physics/physics_types.h"

namespace physics {

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// The value two touching surfaces use: the rule is the higher of the two.
float CombineMaterialValue(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);

}  // namespace physics
