/*
 * Covers two kinds of moving scenery. One part eases between a folded and a spread pose depending
 * on how fast its vehicle goes compared with its top speed; the other object simply travels along
 * its own forward axis. Both tests compare positions after a known time.
 */
#include "src/fx/scenery/moving_object.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/time.h"
#include "tests/fx/fake_vehicle.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, AMovingPartEasesTowardsThePoseItsVehiclesSpeedAsksFor) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    // The component needs its vehicle, mesh and poses in place when it starts, so the ship wakes
    // last.
    ship->SetActive(false);
    auto* vehicle = ship->AddComponent<kr_test::FakeVehicle>();
    vehicle->maxSpeed = 100.0f;
    auto child = [&](const char* name, float z) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(ship->transform());
        object->transform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, z});
        return object->transform();
    };
    auto* part = ship->AddComponent<MovingPart>();
    part->mesh = child("Wing", 0.0f);
    part->from = child("Folded", 0.0f);
    part->to = child("Spread", 2.0f);
    part->speed = 0.5f;  // half the way a frame as long as a physics step
    part->parentAccelerationThreshold = 0.5f;
    ship->SetActive(true);

    // 60 of 100 is 0.6, above the threshold of 0.5, so the part heads for z = 2, covering half of
    // what is left each frame: 0, 1, 1.5.
    vehicle->currentSpeed = 60.0f;
    Frames(1, 0.02f);
    EXPECT_NEAR(part->mesh->localPosition().z, 1.0f, 1e-4f);
    Frames(1, 0.02f);
    EXPECT_NEAR(part->mesh->localPosition().z, 1.5f, 1e-4f);
    // 50 of 100 is exactly the threshold, which does not count as above it: the part turns back
    // towards 0 and halves 1.5 to 0.75.
    vehicle->currentSpeed = 50.0f;
    Frames(1, 0.02f);
    EXPECT_NEAR(part->mesh->localPosition().z, 0.75f, 1e-4f) << "at the threshold it folds";
}

TEST_F(EngineTest, AWanderingObjectMovesAlongItsOwnAxes) {
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    // A quarter turn about y points the boat's forward axis along world x, so movement along world
    // z would show up as an error.
    boat->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    boat->AddComponent<MovingObject>();
    For(1.0f);
    EXPECT_NEAR(boat->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(boat->transform()->position().z, 0.0f, 1e-3f);
}

}  // namespace
