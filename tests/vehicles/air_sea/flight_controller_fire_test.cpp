// The flying vehicles' cannon in a battle room: muzzle points in turn with the gun's heat, a copy
// firing through its owner's burst, burst events that name a vehicle they may not speak for, the
// shell a burst names, the damage formula and the static sight far ahead.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/weapons/gun_shell_info.h"
#include "src/weapons/shell.h"
#include "src/weapons/vehicle_weapons_link.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

// Counts the shells asked for, and hands out one waiting shell, keeping where it is placed.
class CountingShells : public VehicleShellServices {
public:
    CountingShells() { shell = engine::GameObject::Create("Shell")->AddComponent<Shell>(); }
    // Notes the request and returns the one shared shell without waiting, so the size of positions
    // is the number of shots, while placed tells where the shells ended up.
    engine::Task<Shell*> GetShell(const std::string& /*name*/, engine::Vector3 position, engine::Quaternion) override {
        positions.push_back(position);
        co_return shell;
    }
    void Place(Shell& /*shell*/, engine::Vector3 position, engine::Quaternion /*rotation*/) override { placed.push_back(position); }
    Shell* shell = nullptr;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> placed;
};

class FlightFireTest : public kr_test::TankUGBattle {
protected:
    // The fixture owns the shell fake, so the destructor clears the link before the fake is
    // destroyed.
    FlightFireTest() { UpwardLink<VehicleShellServices>::Install(&shells); }
    ~FlightFireTest() override { UpwardLink<VehicleShellServices>::Install(nullptr); }

    // A plane of `actor` (0: this client) with three muzzle points along x.
    AircraftController* SpawnPlane(std::int32_t actor, float at) {
        auto* object = engine::GameObject::Create("Plane");
        object->transform()->SetPosition({at, 50.0f, 0.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* plane = object->AddComponent<AircraftController>();
        plane->shipTransform = object->transform();
        for (int i = 0; i < 3; ++i) {
            auto* point = engine::GameObject::Create("Muzzle");
            point->transform()->SetParent(object->transform(), false);
            // The local x of a muzzle is its index, which Muzzles reads back to tell which one
            // fired.
            point->transform()->SetLocalPosition({static_cast<float>(i), 0.0f, 1.0f});
            plane->shootEffectPoints.push_back(point->transform());
        }
        const std::int32_t owner = actor != 0 ? actor : me;
        // The payload is shared by the planes of a test, so the owner's id is written anew before
        // each set-up.
        links.battle.payload.VehicleData->playerId = owner;
        SetUpAsBattle(*plane, owner);
        return plane;
    }
    // Holds only for a plane that is not rotated, with its muzzles along the world's x, and only
    // while no other plane fires, as placed does not say whose shell it was.
    std::vector<float> Muzzles(const AircraftController& plane) const {
        std::vector<float> xs;
        for (const engine::Vector3& p : shells.placed) xs.push_back(p.x - plane.transform()->position().x);
        return xs;
    }
    // Sends the burst over the network as the peer, whatever playerId it names, so a test can let
    // the peer speak for its own plane or for another's. The step lets the message arrive.
    void Burst(EventId id, std::int32_t playerId, std::int32_t shellType = 0) {
        peer->RaiseEvent(1, NetEvent(id, std::make_shared<EventInfo_II>(playerId, shellType)));
        Step(0.02);
    }

    CountingShells shells;
};

TEST_F(FlightFireTest, TheMuzzlePointsFireInTurnAndEachShotHeatsTheGun) {
    AircraftController* plane = SpawnPlane(0, 0.0f);
    Weapon* gun = plane->GetWeapon(ShellType::Usual);
    ASSERT_NE(gun, nullptr);
    // Each shot leaves the gun unloaded, so it is reloaded by hand. No frame runs between the
    // shots, so no heat is lost: four times 0.1 gives 0.4. The fourth shot wraps round to the
    // first muzzle.
    for (int shot = 0; shot < 4; ++shot) {
        gun->SetIsReloaded(true);
        EXPECT_TRUE(plane->PrimaryFire());
    }
    EXPECT_EQ(Muzzles(*plane), (std::vector<float>{0.0f, 1.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(plane->WeaponReloadingProgress(), 0.4f, 1e-4f);
    EXPECT_FALSE(plane->PrimaryFire()) << "not reloaded";
    EXPECT_FLOAT_EQ(plane->GetHeating(ShellType::Missile_SACLOS), 0.0f);

    EventInfo_I respawned(me);
    Dispatcher::Send(EventId::TankRespawned, &respawned, Dispatcher::EventTargetType::Local);
    EXPECT_FLOAT_EQ(plane->WeaponReloadingProgress(), 0.0f) << "a respawn cools the gun";
    Frames(1, 0.02f);
    EXPECT_TRUE(gun->IsReady()) << "and reloads it, ready at the next frame";
}

// Counts the pool reloads the vehicles ask for.
class ReloadCounting : public FlightServices {
public:
    void ReloadShellPools() override { ++reloads; }
    int reloads = 0;
};

TEST_F(FlightFireTest, AQualityChangeReloadsTheShellPoolsOnceForTheOwnVehicleAlone) {
    ReloadCounting services;
    UpwardLink<FlightServices>::Install(&services);
    SpawnPlane(0, 0.0f);
    SpawnPlane(peer->Actor(), 100.0f);
    // The event is meant for both planes, so two reloads would mean that the copy had asked as
    // well.
    Dispatcher::SendLocalEvent(EventId::QualityLevelChanged);
    EXPECT_EQ(services.reloads, 1) << "a copy leaves the pools to the own vehicle";
    UpwardLink<FlightServices>::Install(nullptr);
}

TEST_F(FlightFireTest, ACopyFiresWhileItsOwnersBurstLastsAndForgedBurstsChangeNothing) {
    AircraftController* mine = SpawnPlane(0, 0.0f);
    AircraftController* theirs = SpawnPlane(peer->Actor(), 100.0f);
    theirs->isAvailable = true;  // as the owner's stream says
    theirs->SetROF(Weapon::FIRE_RATE_SECONDS * 10.0f);  // a shot every 0.1 s
    Burst(EventId::StartBurstFire, peer->Actor());
    ASSERT_TRUE(theirs->Burst());
    // Burst has already stepped 0.02 s, in which a shot may have been fired, so the count starts
    // afresh for the full second.
    shells.positions.clear();
    Step(1.0);
    // A reload that ends only on a frame stretches the 0.1 s interval, so ten shots may shrink to
    // eight; the upper bound leaves room for one extra shot at the edge of the second.
    EXPECT_GE(shells.positions.size(), 8u) << "at the weapon's rate of ten a second, each reload ending on a frame";
    EXPECT_LE(shells.positions.size(), 11u);
    Burst(EventId::StopBurstFire, peer->Actor());
    EXPECT_FALSE(theirs->Burst());
    shells.positions.clear();
    Step(1.0);
    EXPECT_TRUE(shells.positions.empty()) << "no shot after the stop";

    // The sender is the peer but the id is this client's, so the burst is dropped. In the next one
    // the id fits but the shell type is unknown; the copy was stopped above, so its staying off
    // shows that the start was refused.
    Burst(EventId::StartBurstFire, me);
    EXPECT_FALSE(mine->Burst()) << "the peer does not own this client's plane";
    Burst(EventId::StartBurstFire, peer->Actor(), 99);
    EXPECT_FALSE(theirs->Burst());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "unknown shell type 99"));
}

TEST_F(FlightFireTest, ABurstOfAnotherShellTypeSwitchesTheGunOfTheOwnPlaneAlone) {
    AircraftController* mine = SpawnPlane(0, 0.0f);
    AircraftController* theirs = SpawnPlane(peer->Actor(), 100.0f);
    ASSERT_NE(mine->primaryShellInfo, nullptr);
    ASSERT_NE(theirs->primaryShellInfo, nullptr);
    // Kept to be put back, since weapons lives only in this test and the link must not outlast it.
    VehicleWeaponServices* saved = UpwardLink<VehicleWeaponServices>::Installed();
    VehicleWeaponsLink weapons;  // the program's, which knows the shells of each type
    UpwardLink<VehicleWeaponServices>::Install(&weapons);
    const auto missile = static_cast<std::int32_t>(ShellType::Missile_Med);
    EventInfo_II own(me, missile);
    // The own burst goes through the local dispatcher, the copy's through the peer. Both start
    // firing, but only the own plane takes over the named shell type.
    Dispatcher::Send(EventId::StartBurstFire, &own, Dispatcher::EventTargetType::Local);
    EXPECT_TRUE(mine->Burst());
    EXPECT_EQ(mine->primaryShellInfo->type, ShellType::Missile_Med);
    const ShellType before = theirs->primaryShellInfo->type;
    // If the copy already had this type, finding it unchanged would prove nothing.
    ASSERT_NE(before, ShellType::Missile_Med);
    Burst(EventId::StartBurstFire, peer->Actor(), missile);
    EXPECT_TRUE(theirs->Burst());
    UpwardLink<VehicleWeaponServices>::Install(saved);
    EXPECT_EQ(theirs->primaryShellInfo->type, before) << "a copy keeps its shell";
}

TEST_F(FlightFireTest, FlightDamageIsTheAttackHalvedForANewbieTimesTheRatioRoundedUpWithoutChanceOrCrit) {
    AircraftController* plane = SpawnPlane(0, 0.0f);
    const float savedRatio = GameData::normDamageRatio;
    struct Row {
        std::int32_t attack;
        bool newbie;
        float ratio;
        std::int32_t damage;
    };
    // The attack is multiplied by 0.5 for a newbie and by the ratio, then rounded up: 33 * 0.5 *
    // 0.71 = 11.715 gives 12, and 10 * 0.333 = 3.33 gives 4.
    for (const Row row : {Row{100, false, 1.0f, 100}, Row{100, true, 1.0f, 50}, Row{100, false, 0.71f, 71},
                          Row{33, true, 0.71f, 12}, Row{10, false, 0.333f, 4}}) {
        GameData::normDamageRatio = row.ratio;
        plane->data->newbie = row.newbie;
        // Repeated calls with the second argument switching would bring out a random part or a
        // critical hit; every draw must give the same number.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(plane->CalcDamage(row.attack, draw % 2 == 0), row.damage)
                << row.attack << (row.newbie ? " newbie" : "") << " × " << row.ratio;
        }
    }
    // The ratio is static and would carry over into later tests.
    GameData::normDamageRatio = savedRatio;
}

// Keeps where the static sight was put.
class SightPlacing : public FlightServices {
public:
    void PlaceStaticGunSight(engine::Vector3 point) override { placed = point; }
    // Empty until the first call, which tells a sight never placed from one placed at the origin.
    std::optional<engine::Vector3> placed;
};

TEST_F(FlightFireTest, TheStaticSightGoes2000AheadOfTheNose) {
    SightPlacing services;
    UpwardLink<FlightServices>::Install(&services);
    AircraftController* plane = SpawnPlane(0, 0.0f);
    // A quarter turn about y swings the nose from z to x, so with the plane at (0, 50, 0) the
    // sight belongs at (2000, 50, 0).
    plane->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    plane->MoveStaticGunsight();
    // Cleared before the ASSERT below, which leaves the test on failure and would leave the link
    // pointing at a dead object.
    UpwardLink<FlightServices>::Install(nullptr);
    ASSERT_TRUE(services.placed.has_value());
    const engine::Vector3 expected = plane->transform()->position() + engine::Vector3{2000.0f, 0.0f, 0.0f};
    EXPECT_LT((*services.placed - expected).magnitude(), 1e-2f);
}

}  // namespace
