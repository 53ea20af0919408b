/*
 * Turns held keys into forces on the rigid body that Awake fetched from the same object, afresh on
 * every physics step.
 */
#include "src/core/player_debug_controller.h"

#include <optional>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/vector3.h"

KR_COMPONENT(PlayerDebugController, KR_FIELD(moveForceAmount), KR_FIELD(torqueForceAmount), KR_FIELD(jumpForceAmount));

void PlayerDebugController::Awake() { rigidbody = gameObject()->GetComponent<physics::Rigidbody>(); }

void PlayerDebugController::FixedUpdate() {
    // Without a body on the object every step does nothing.
    if (!rigidbody) return;
    using engine::Input;
    using engine::KeyCode;
    using engine::Vector3;
    // Opposite keys cancel out. The sum is not normalised: W with D has length of about 1.41, so
    // the default 50 pushes with about 70.
    Vector3 move = Vector3::zero();
    if (Input::GetKey(KeyCode::W)) move += Vector3::forward();
    if (Input::GetKey(KeyCode::S)) move += Vector3::back();
    if (Input::GetKey(KeyCode::A)) move += Vector3::left();
    if (Input::GetKey(KeyCode::D)) move += Vector3::right();
    std::optional<Vector3> turn;
    if (Input::GetKey(KeyCode::Q)) turn = Vector3::down();
    if (Input::GetKey(KeyCode::E)) turn = Vector3::up();
    rigidbody->AddRelativeForce(move * moveForceAmount);
    // Without a turn key the torque is the negated spin, so it weakens as the body slows.
    rigidbody->AddTorque(turn ? *turn * torqueForceAmount : -rigidbody->angularVelocity());
    if (Input::GetKeyDown(KeyCode::Space)) rigidbody->AddForce(Vector3::up() * jumpForceAmount, physics::ForceMode::Impulse);
}
