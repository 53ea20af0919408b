/*
 * Injects keys, runs physics frames and reads the resulting velocities of a body steered by the
 * debug controller. The checks look at signs and directions, not exact speeds, so force settings
 * can change without breaking them.
 */
#include "src/core/player_debug_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A weightless body turned a quarter to the right, so its own forward is the world's +x.
class PlayerDebugControllerTest : public kr_test::EngineTest {
protected:
    PlayerDebugControllerTest() {
        engine::GameObject* object = engine::GameObject::Create("Debug body");
        object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        body = object->AddComponent<physics::Rigidbody>();
        // Without gravity, a vertical velocity in SpaceJumps has to come from the jump.
        body->SetUseGravity(false);
        controller = object->AddComponent<PlayerDebugController>();
    }

    // One frame of 0.02 s (one physics step) with `key` held.
    void Hold(engine::KeyCode key) {
        // The key goes down before the frame, because the controller has to see it held while that
        // frame runs, and up afterwards so later frames start without it.
        engine::Input::InjectKey(key, true);
        Frames(1, 0.02f);
        engine::Input::InjectKey(key, false);
    }

    physics::Rigidbody* body = nullptr;
    PlayerDebugController* controller = nullptr;
};

TEST_F(PlayerDebugControllerTest, WPushesAlongTheBodysOwnForward) {
    Hold(engine::KeyCode::W);
    EXPECT_GT(body->velocity().x, 0.0f);
    // An unturned body would move along z; the small tolerance absorbs rounding in the quarter
    // turn.
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);
}

TEST_F(PlayerDebugControllerTest, QAndETurnAboutTheVerticalAndNoKeyDampsTheSpin) {
    Hold(engine::KeyCode::E);
    const float spin = body->angularVelocity().y;
    EXPECT_GT(spin, 0.0f);
    Frames(1, 0.02f);
    EXPECT_LT(body->angularVelocity().y, spin);
    // Spin from E is still left after one damped frame, so Q is held for two frames to get past
    // zero and reverse it.
    Hold(engine::KeyCode::Q);
    Hold(engine::KeyCode::Q);
    EXPECT_LT(body->angularVelocity().y, 0.0f);
}

TEST_F(PlayerDebugControllerTest, SpaceJumps) {
    engine::Input::InjectKeyTap(engine::KeyCode::Space);
    Frames(1, 0.02f);
    EXPECT_GT(body->velocity().y, 0.0f);
}

}  // namespace
