/*
 * Picks the combine rule for two touching surfaces by rank and applies it to one pair of values,
 * such as their frictions.
 */
#include "platform/physics/physic_material.h"

#include <algorithm>

#include "platform/engine/component_registry.h"

namespace physics {

KR_RECORD(PhysicMaterial, KR_FIELD(dynamicFriction), KR_FIELD(staticFriction), KR_FIELD(bounciness),
          KR_FIELD(frictionCombine), KR_FIELD(bounceCombine));

namespace {

// The stored numbers cannot be compared directly: Multiply is 1 and Minimum 2, yet Multiply ranks
// higher.
int Priority(PhysicMaterialCombine rule) {
    switch (rule) {
        case PhysicMaterialCombine::Average: return 0;
        case PhysicMaterialCombine::Minimum: return 1;
        case PhysicMaterialCombine::Multiply: return 2;
        case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
}

}  // namespace

// Friction 0.6 with Average against 0.2 with Minimum uses Minimum and gives 0.2; two Averages
// would give 0.4.
float CombineMaterialValue(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    const PhysicMaterialCombine rule = Priority(ruleA) >= Priority(ruleB) ? ruleA : ruleB;
    switch (rule) {
        case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace physics
