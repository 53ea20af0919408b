/*
 * Hits a pole at two relative speeds on either side of the limit and reads from its rigidbody
 * whether it was released. The object starts kinematic with its default mass, and a collision
 * handed straight to the handler frees it only above the limit.
 */
#include "src/fx/scenery/falling_object.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, AFallingObjectFallsOnlyWhenHitFasterThanFive) {
    // Relative speeds of exactly 5 and just above.
    for (const auto& [velocity, falls] : {std::pair{engine::Vector3{0.0f, 3.0f, 4.0f}, false},
                                          {engine::Vector3{0.0f, 3.0f, 4.01f}, true}}) {
        engine::GameObject* pole = engine::GameObject::Create("Pole");
        auto* body = pole->AddComponent<physics::Rigidbody>();
        auto* falling = pole->AddComponent<FallingObject>();
        // The kinematic state and the mass are set by the component during start-up, so a frame
        // has to pass before they are read.
        Frames(1);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_EQ(body->mass(), FallingObject::DEFAULT_MASS);
        physics::Collision touch;
        touch.relativeVelocity = velocity;
        falling->OnCollisionEnter(touch);
        // (0, 3, 4) has a length of exactly 5 and leaves the pole fixed; (0, 3, 4.01) has about
        // 5.008 and releases it.
        EXPECT_EQ(body->isKinematic(), !falls) << velocity.magnitude();
    }
}

}  // namespace
