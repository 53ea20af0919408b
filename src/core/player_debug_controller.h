// `PlayerDebugController`: a developer's keyboard-driven physics body. Every physics step W, S, A
// and D push it along its own axes, Q and E turn it about the world's vertical (E wins when both
// are held; without a turn key its spin is damped) and Space makes it jump. Owned by its object;
// main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/physics/rigidbody.h"

class PlayerDebugController : public engine::Behaviour {
public:
    float moveForceAmount = 50.0f;
    float torqueForceAmount = 0.25f;
    float jumpForceAmount = 500.0f;
    // The body on the same object, taken when the component wakes.
    engine::Ref<physics::Rigidbody> rigidbody;

    void Awake() override;
    void FixedUpdate() override;
};
