/*
 * Checks that a wreck part tied to a vehicle's player is destroyed when that player leaves, and
 * survives when someone else does.
 */
#include "src/fx/scenery/crash_transform_vehicle.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/fx/fake_vehicle.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, AWreckPartGoesWhenItsPlayerLeavesTheBattle) {
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    kr_test::FakeVehicle* vehicle = engine::GameObject::Create("Tank")->AddComponent<kr_test::FakeVehicle>();
    vehicle->playerId = 7;
    // The Ref tests false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> wreck = engine::GameObject::Create("Turret wreck");
    wreck->AddComponent<CrashTransformVehicle>()->Init(*vehicle);

    EventInfo_I other(8);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &other);
    // A frame runs after each event so that a delayed destruction would show.
    Frames(1);
    EXPECT_TRUE(wreck);

    EventInfo_I left(7);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &left);
    Frames(1);
    EXPECT_FALSE(wreck);
}

}  // namespace
