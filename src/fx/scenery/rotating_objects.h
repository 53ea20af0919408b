// Scenery that turns on its own: `FanControl` spins its first child about the child's x axis (with
// an optional particle template set under it), `SpinningObject` turns about its own axes every
// frame, `SimpleRotate` about one world-named axis on every physics step. Components; main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"

class FanControl : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    float speed = 1.0f;
    engine::Vector3 axis{-1.0f, 0.0f, 0.0f};
    std::shared_ptr<engine::ObjectTemplate> particleSystemPrefab;
    engine::Ref<engine::Transform> child;
};

class SpinningObject : public engine::Behaviour {
public:
    void Update() override;

    engine::Vector3 speed;
};

class SimpleRotate : public engine::Behaviour {
public:
    enum class RotationAxis : std::int32_t { Xaxis = 0, Yaxis = 1, Zaxis = 2 };
    KR_ENUM_NAMES_IN_CLASS(RotationAxis, Xaxis, Yaxis, Zaxis)

    void Start() override;
    void FixedUpdate() override;

    RotationAxis selectedAxis = RotationAxis::Xaxis;
    float speed = 1.0f;
    engine::Vector3 axis;
};
