/*
 * Checks the rigid body's motion in a simulated world against numbers worked out by hand. A test
 * builds its scene with Ball, Box and Body, lets time pass through Steps, and reads the result
 * from the body or its transform. Pushes wait for the next step, while velocity writes show at
 * once, so the place of each Steps call between a write and a read is part of what is tested.
 * Refused input is observed through the fixture's log, together with the values that must have
 * stayed as they were.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "tests/physics/physics_scene.h"

namespace {

using engine::Vector3;
using physics::ForceMode;
using physics::Rigidbody;

class RigidbodyTest : public kr_test::PhysicsTest {
protected:
    // A 2 kg unit sphere far from anything.
    Rigidbody* Ball(Vector3 position, bool gravity = true) {
        engine::GameObject* object = engine::GameObject::Create("Ball");
        object->transform()->SetPosition(position);
        object->AddComponent<physics::SphereCollider>()->SetRadius(0.5f);
        // Two kilograms, not one, keeps the mass-dependent force modes apart from the others: an
        // impulse of 10 gives a velocity of 5, a velocity change of 10 gives 10.
        Rigidbody* body = Body(object, 2.0f);
        body->SetUseGravity(gravity);
        // Without angular drag a spin keeps the value a torque gave it, so tests can compare it
        // within 1e-4 a step later.
        body->SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsAsTheClosedFormWithinOneStepOfIntegration) {
    Rigidbody* ball = Ball({0, 100, 0});
    Steps(50);
    const float t = 50 * kStep;
    const float closed = 100.0f - 0.5f * 9.81f * t * t;
    // Semi-implicit steps run ahead of the closed form by g·dt·t/2.
    EXPECT_NEAR(ball->transform()->position().y, closed, 0.5f * 9.81f * kStep * t + 1e-3f);
    // Velocity does not run ahead as position does: each step adds g·dt, so fifty steps sum to g·t
    // up to rounding and the tolerance can be tight. This also holds the default linear drag to
    // zero.
    EXPECT_NEAR(ball->velocity().y, -9.81f * t, 1e-3f);
}

TEST_F(RigidbodyTest, EachForceModeChangesVelocityAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from a push of 10 on 2 kg
    };
    // Force and Acceleration scale with the step length, Impulse and VelocityChange do not. Force
    // and Impulse divide by the mass, giving 5·kStep and 5, against 10·kStep and 10 for the other
    // two.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * kStep},
                          {ForceMode::Acceleration, 10.0f * kStep},
                          {ForceMode::Impulse, 10.0f / 2.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Earlier balls stay in the world and keep drifting along x, so each case starts its own
        // 10 further on, at 10, 20, 30 and 40.
        Rigidbody* ball = Ball({x += 10.0f, 0, 0}, false);
        Steps(1);
        ball->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(ball->velocity().x, 0.0f);  // nothing before the step
        Steps(1);
        EXPECT_NEAR(ball->velocity().x, c.expected, 1e-4f);
        Steps(1);
        EXPECT_NEAR(ball->velocity().x, c.expected, 1e-4f);  // spent in one step
    }
}

TEST_F(RigidbodyTest, ImpulsesOffTheCentreSpinAndTorquesTurn) {
    Rigidbody* ball = Ball({0, 0, 0}, false);
    Steps(1);
    // A push along +z at a point on +x spins about -y (r × F = x × z = -y).
    ball->AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    // The linear part does not depend on where the push landed: an impulse of 1 on 2 kg gives 0.5.
    EXPECT_NEAR(ball->velocity().z, 0.5f, 1e-4f);
    // Only the direction and a floor are checked, so the test does not depend on the exact inertia
    // of the sphere.
    EXPECT_LT(ball->angularVelocity().y, -0.1f);
    EXPECT_NEAR(ball->angularVelocity().x, 0.0f, 1e-5f);
    // The velocity at a point is v + ω × r. For r = (0.5, 0, 0) the z part of ω × r is -ω.y · 0.5,
    // positive here as ω.y is negative. The ball's small drift along z does not enter this
    // component.
    EXPECT_NEAR(ball->GetPointVelocity({0.5f, 0, 0}).z, 0.5f + -ball->angularVelocity().y * 0.5f, 1e-4f);

    Rigidbody* other = Ball({10, 0, 0}, false);
    Steps(1);
    other->AddTorque({0, 0, 2}, ForceMode::VelocityChange);
    // The ball has not turned yet, so its own x axis is still the world's and the relative torque
    // must show up on world x.
    other->AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(other->angularVelocity().z, 2.0f, 1e-4f);
    EXPECT_NEAR(other->angularVelocity().x, 1.0f, 1e-4f);
    // The limit applies at the write itself: 50 is read back as maxAngularVelocity with no step in
    // between.
    other->SetAngularVelocity({0, 50, 0});
    EXPECT_NEAR(other->angularVelocity().y, other->maxAngularVelocity(), 1e-4f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* ball = Ball({0, 10, 0});
    ball->SetConstraints(physics::RigidbodyConstraints::FreezePositionY | physics::RigidbodyConstraints::FreezeRotation);
    Steps(1);
    // Gravity is still on and the push is off centre, so both the frozen y and the frozen rotation
    // have something to resist, while z stays free to move.
    ball->AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f, 1e-5f);
    EXPECT_GT(ball->transform()->position().z, 0.05f);
    EXPECT_NEAR(ball->angularVelocity().magnitude(), 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodiesTravelToMovePositionAndPush) {
    Box({0, -0.5f, 0}, {40, 1, 40});
    engine::GameObject* pusherObject = Box({0, 1, 0}, {1, 2, 4});
    Rigidbody* pusher = Body(pusherObject, 100.0f);
    pusher->SetIsKinematic(true);
    // The pusher's face is at x = 0.5 and the ball's near side at 0.9. The pusher ends at 2.5 with
    // its face at 3.0, so the ball's centre must be at 3.5 or beyond, at least 2.1 from its start
    // and clear of the 1.5 asked below.
    Rigidbody* ball = Ball({1.4f, 0.5f, 0});
    Steps(5);
    const float ballStart = ball->transform()->position().x;
    for (int i = 1; i <= 25; ++i) {
        pusher->MovePosition({i * 0.1f, 1, 0});
        // One step carries the body all the way to its target, so the target is moved on before
        // each step.
        Steps(1);
        EXPECT_NEAR(pusherObject->transform()->position().x, i * 0.1f, 1e-4f);
    }
    EXPECT_NEAR(pusherObject->transform()->position().y, 1.0f, 1e-4f);  // gravity does not move it
    EXPECT_GT(ball->transform()->position().x, ballStart + 1.5f);
}

TEST_F(RigidbodyTest, VelocityWritesAndTransformMovesTakeEffectAtOnce) {
    Rigidbody* ball = Ball({0, 0, 0}, false);
    Steps(1);
    ball->SetVelocity({3, 0, 0});
    EXPECT_EQ(ball->velocity(), (Vector3{3, 0, 0}));
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 3 * kStep, 1e-5f);
    ball->transform()->SetPosition({0, 20, 0});
    // The transform write puts x back to 0 but leaves the velocity of 3 alone. One step then
    // brings x to 3·kStep again, not to 6·kStep, and y stays at the height written.
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().y, 20.0f, 1e-5f);
    EXPECT_NEAR(ball->transform()->position().x, 3 * kStep, 1e-5f);
}

TEST_F(RigidbodyTest, DragSlowsAndRestingBodiesSleepUntilWoken) {
    Rigidbody* ball = Ball({0, 0, 0}, false);
    ball->SetDrag(1.0f);
    Steps(1);
    ball->SetVelocity({10, 0, 0});
    Steps(50);
    // Each step divides the velocity by 1 + drag·dt, fifty times over. With a step of 0.02 the 10
    // falls to about 3.72.
    EXPECT_NEAR(ball->velocity().x, 10.0f * std::pow(1.0f / (1.0f + kStep), 50.0f), 0.05f);

    // This second scene stands 20 along z, clear of the ball that is still drifting along x.
    Box({0, -0.5f, 20}, {10, 1, 10});
    engine::GameObject* crate = Box({0, 0.5f, 20}, {1, 1, 1});
    Rigidbody* resting = Body(crate, 10.0f);
    Steps(200);
    EXPECT_TRUE(resting->IsSleeping());
    resting->WakeUp();
    EXPECT_FALSE(resting->IsSleeping());
}

// A steady push on an awake body must not hold it awake, and one too weak to stir a sleeping body
// leaves it asleep: a body at rest under such pushes reads exactly still.
TEST_F(RigidbodyTest, PushesTooWeakToStirASleepingBodyLeaveItAsleep) {
    Box({0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* crate = Body(Box({0, 0.5f, 0}, {1, 1, 1}), 10.0f);
    // The loop ends as soon as the crate sleeps, so the next push meets a body already asleep. If
    // 200 steps are not enough, the assertion below fails.
    for (int i = 0; i < 200 && !crate->IsSleeping(); ++i) {
        crate->AddTorque({0.001f, 0, 0});
        Steps(1);
    }
    ASSERT_TRUE(crate->IsSleeping());
    crate->AddTorque({0.001f, 0, 0});
    Steps(1);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_EQ(crate->velocity(), Vector3::zero());

    crate->AddForce({5000.0f, 0, 0});
    Steps(1);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_GT(crate->velocity().x, 0.1f);
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheBodyAndReportIt) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = Box({0, 0, 3}, {1, 1, 1});
    child->transform()->SetParent(root->transform());
    auto* collider = child->GetComponent<physics::BoxCollider>();
    // The collider exists before there is a body above it. Adding one to the root must adopt
    // colliders already further down.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    Rigidbody* body = Body(root, 5.0f);
    body->SetUseGravity(false);
    Steps(1);
    EXPECT_EQ(collider->attachedRigidbody(), body);
    physics::RaycastHit hit;
    ASSERT_TRUE(physics::Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.rigidbody(), body);
    // For a collider that belongs to a body the hit gives the body's transform, not that of the
    // child that was struck.
    EXPECT_EQ(hit.transform(), root->transform());
    // The root has no shape of its own, so the centre of mass is that of the child's box, 3 along
    // z.
    EXPECT_NEAR(body->worldCenterOfMass().z, 3.0f, 1e-4f);

    // Turned on the body by code, the child's shape follows at the next step.
    child->transform()->SetLocalPosition({0, 0, -3});
    Steps(1);
    ASSERT_TRUE(physics::Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    // The box now spans z from -3.5 to -2.5, so a ray from -5 meets it after 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    // Disabling the body releases its collider at once but leaves it in the world, and enabling
    // takes it back, both without a step.
    body->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_TRUE(collider->inWorld());
    body->SetEnabled(true);
    EXPECT_EQ(collider->attachedRigidbody(), body);
}

TEST_F(RigidbodyTest, BadInputIsRefusedWithAnErrorAndTheWorldStaysSound) {
    Rigidbody* ball = Ball({0, 100, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ball->SetMass(-3.0f);
    ball->SetMass(0.0f);
    ball->AddForce({nan, 0, 0});
    ball->AddTorque({0, inf, 0});
    ball->SetVelocity({0, nan, 0});
    ball->MovePosition({inf, 0, 0});
    ball->SetDrag(-1.0f);
    // Two masses, a force, a torque, a velocity, a move and a drag were refused, with one error
    // each.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 7);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Rigidbody 'Ball': mass must be above 0, not -3; refused"));
    EXPECT_EQ(ball->mass(), 2.0f);

    ball->transform()->SetPosition({nan, 0, 0});
    Steps(10);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "the transform holds an invalid number"));
    const Vector3 at = ball->transform()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    // Ten steps of unbroken fall from rest: the bad transform did not interrupt the motion, and
    // the refused force and velocity left nothing behind.
    EXPECT_NEAR(ball->velocity().y, -9.81f * 10 * kStep, 1e-3f);

    engine::GameObject* wall = Box({30, 0, 0}, {1, 1, 1});
    log.Clear();
    wall->transform()->SetPosition({0, inf, 0});
    Steps(5);
    // Five steps pass with the bad transform, yet one error is expected: it is logged for the
    // write, not repeated at each step.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "BoxCollider 'Box': the transform holds an invalid number"));
    // The collider keeps its last valid place at x = 30.
    EXPECT_NEAR(wall->GetComponent<physics::BoxCollider>()->bounds().center.x, 30.0f, 1e-4f);

    engine::GameObject* object = engine::GameObject::Create("Heavy");
    object->AddComponent<physics::SphereCollider>()->SetRadius(-1.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "SphereCollider 'Heavy': radius must be above 0, not -1; refused"));
}

}  // namespace

namespace {

// A destroyed body leaves the simulation with its colliders: a body left behind there would be
// stepped after its memory is gone.
TEST_F(RigidbodyTest, ADestroyedBodyLeavesTheSimulationWithItsColliders) {
    Box({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    engine::GameObject* ball = Ball({0.0f, 2.0f, 0.0f})->gameObject();
    engine::GameObject* part = engine::GameObject::Create("Part");
    part->transform()->SetParent(ball->transform());
    part->AddComponent<physics::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    Steps(5);
    physics::PhysicsWorld* world = physics::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    // The ground is one object, and the ball with its child part is the other: a child collider is
    // not counted apart from its body.
    EXPECT_EQ(world->SimulatedObjectCount(), 2);
    engine::Object::Destroy(ball);
    Steps(5);
    EXPECT_EQ(world->SimulatedObjectCount(), 1);
}

}  // namespace
