// The wreck of a killed vehicle: another player's kill crashes it without the death-animation
// notice, another vehicle's respawn leaves it, its own restores it; no wreck warns once.
#include "src/vehicles/tanks/crashable_vehicle_tank.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// The vehicle under test belongs to the peer, and kills and respawns reach it as local dispatcher
// events, without a round trip through the room.
class CrashableVehicleTankTest : public kr_test::VehicleTest {
protected:
    CrashableVehicleTankTest() {
        Join(false);
        // Counts the notices, so that a test can show none was sent.
        Dispatcher::Subscribe(EventId::DeathAnimationDone,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++deathAnimations; }), 3);
    }
    // Peer a's vehicle, with a hidden wreck at (0, 1, 0) inside it when `withWreck`.
    CrashableVehicleTank* Vehicle(bool withWreck) {
        // The peer's actor number serves as both player id and owner, so events that carry it
        // concern this vehicle and not the local player's.
        kr_test::TestVehicle* vehicle = Spawn(peer->Actor(), 0, "", peer->Actor());
        if (withWreck) {
            auto* crash = engine::GameObject::Create("Crash");
            crash->transform()->SetParent(vehicle->transform());
            crash->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
            crash->SetActive(false);
            wreck = crash->AddComponent<CrashTransformVehicle>();
        }
        // Added last, so the wreck is already a child of the vehicle when the component arrives.
        return vehicle->gameObject()->AddComponent<CrashableVehicleTank>();
    }
    static void Send(EventId id, std::int32_t playerId) {
        // The payload lives on the stack, so the pointer is good only for the length of this call.
        EventInfo_III info(playerId, 0, 0);
        Dispatcher::Send(id, &info, Dispatcher::EventTargetType::Local);
    }

    kr_test::VehicleLinksFake links;
    CrashTransformVehicle* wreck = nullptr;
    int deathAnimations = 0;
};

TEST_F(CrashableVehicleTankTest, APeersKillCrashesItsWreckAndOnlyItsOwnRespawnRestoresIt) {
    CrashableVehicleTank* crash = Vehicle(true);
    Send(EventId::TankKilled, peer->Actor());
    EXPECT_TRUE(wreck->gameObject()->activeSelf());
    // The wreck leaves the vehicle's hierarchy when it crashes and is put back by the respawn
    // below.
    EXPECT_EQ(wreck->transform()->parent(), nullptr);
    EXPECT_TRUE(crash->isDescending);
    EXPECT_EQ(deathAnimations, 0);  // not the local player's vehicle
    Frames(10);
    // Ten frames make one second, in which the wreck sinks 0.33 from its starting height of 1, to
    // 0.67.
    EXPECT_NEAR(wreck->transform()->position().y, 1.0f - 0.33f, 1e-3f);

    // No vehicle here has this id, so the wreck must stay as it is.
    EventInfo_I other(4242);
    Dispatcher::Send(EventId::TankRespawned, &other, Dispatcher::EventTargetType::Local);
    EXPECT_TRUE(wreck->gameObject()->activeSelf());
    EventInfo_I own(peer->Actor());
    Dispatcher::Send(EventId::TankRespawned, &own, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(wreck->gameObject()->activeSelf());
    EXPECT_FALSE(crash->isDescending);
    EXPECT_EQ(wreck->transform()->parent(), crash->transform());
    // The local position is the one from before the crash, so the sinking is undone as well.
    EXPECT_EQ(wreck->transform()->localPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    // `Vehicle` gives the wreck no turret, and that must be reported.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "CrashTransformVehicle.turret"));
}

TEST_F(CrashableVehicleTankTest, AKilledVehicleWithoutAWreckWarnsOnce) {
    Vehicle(false);
    // Counted after the setup, so that only warnings caused by the kill make the difference.
    const int before = log.Count(engine::LogLevel::Warning);
    Send(EventId::TankKilled, peer->Actor());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), before + 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "no CrashTransformVehicle"));
}

}  // namespace
