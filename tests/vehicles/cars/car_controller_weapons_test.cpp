// The car's weapons in the test room with peer a: the auto-fire range, the shot and launch points
// in turn, the gun's heat, the missile event flown by the owner's car on every client, the burst
// events of the owner and forged events of another client.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

// Records where each shell was asked for; no shell comes.
class RecordingShells : public VehicleShellServices {
public:
    // Name and position are recorded before the null result, so a test can count and place shots
    // without any shell existing. The two lists stay in step, one entry per request.
    engine::Task<Shell*> GetShell(const std::string& name, engine::Vector3 position, engine::Quaternion) override {
        names.push_back(name);
        positions.push_back(position);
        co_return nullptr;
    }
    std::vector<std::string> names;
    std::vector<engine::Vector3> positions;
};

class CarWeaponsTest : public kr_test::TankUGBattle {
protected:
    // The recorder is a member and so already exists when this body runs; it is installed before
    // any car is spawned.
    CarWeaponsTest() {
        GameData::SetCurrentGame(Game::Dunmire);
        UpwardLink<VehicleShellServices>::Install(&shells);
    }
    // The link holds a bare pointer to the recorder. This body runs before the members are
    // destroyed, so the link is emptied while the recorder is still alive.
    ~CarWeaponsTest() override { UpwardLink<VehicleShellServices>::Install(nullptr); }

    // A car of `actor` (0: this client) set up as the battle would, with points along x.
    CarController* SpawnCar(std::int32_t actor, float at) {
        auto* object = engine::GameObject::Create("Car");
        object->transform()->SetPosition({at, 0.6f, 0.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* car = object->AddComponent<CarController>();
        // Three launch points at local x 0, 1 and 2, of which the first two are also muzzles. The
        // different counts let a test tell the gun's cycle from the missiles'.
        for (int i = 0; i < 3; ++i) {
            auto* point = engine::GameObject::Create("Point");
            point->transform()->SetParent(object->transform(), false);
            point->transform()->SetLocalPosition({static_cast<float>(i), 1.0f, 0.0f});
            car->rocketLaunchPoints.emplace_back(point->transform());
            if (i < 2) car->shootEffectPoints.push_back(point->transform());
        }
        const std::int32_t owner = actor != 0 ? actor : me;
        // All cars are set up from this one payload, so the owner has to be written anew before
        // each set-up.
        links.battle.payload.VehicleData->playerId = owner;
        SetUpAsBattle(*car, owner);
        return car;
    }
    // The local x of each shell asked for, relative to `car`.
    std::vector<float> Points(const CarController& car) const {
        std::vector<float> xs;
        // Subtracting the car's x gives the local x only because the cars here are never rotated.
        // The list holds the shells of all cars, so clear it before checking another one.
        for (const engine::Vector3& p : shells.positions) xs.push_back(p.x - car.transform()->position().x);
        return xs;
    }
    std::shared_ptr<EventInfo> Missile(std::int32_t owner) const {
        // The second number is the shell type; the first names the owner whose car should fire.
        return std::make_shared<EventInfo_IIIV>(owner, 1, -1, engine::Vector3{});
    }

    RecordingShells shells;
};

TEST_F(CarWeaponsTest, ATargetFiresUpToJustUnderSixtyUnits) {
    CarController* car = SpawnCar(0, 0.0f);
    CarController* enemy = SpawnCar(peer->Actor(), 100.0f);
    car->SetTarget(enemy);
    // The range is measured to the aim point, not to the target: the enemy stands 100 units away
    // along x, yet an aim point at 59.9 along z fires.
    for (const auto& [distance, fires] : {std::pair{59.9f, true}, std::pair{60.0f, false}}) {
        VehicleController::AimPointInfo aim;
        aim.point = car->transform()->position() + engine::Vector3{0.0f, 0.0f, distance};
        car->SetAimPoint(aim);
        EXPECT_EQ(car->IsRequirePrimaryFire(), fires) << distance;
    }
    car->SetTarget(nullptr);
    EXPECT_FALSE(car->IsRequirePrimaryFire()) << "nothing aimed";
}

TEST_F(CarWeaponsTest, ShotsAlternateTheirPointsAndHeatTheGun) {
    CarController* car = SpawnCar(0, 0.0f);
    Weapon* gun = car->GetWeapon(ShellType::Usual);
    ASSERT_NE(gun, nullptr);
    for (int shot = 0; shot < 4; ++shot) {
        // Each shot uses up the reload, and no frame passes in this loop, so it is restored by
        // hand. For the same reason the gun does not cool between shots.
        gun->SetIsReloaded(true);
        EXPECT_TRUE(car->PrimaryFire());
    }
    EXPECT_EQ(Points(*car), (std::vector<float>{0.0f, 1.0f, 0.0f, 1.0f}));
    // Four shots add up to 0.18; the progress reported for the gun is its heat.
    EXPECT_NEAR(car->WeaponReloadingProgress(), 4 * 0.045f, 1e-4f);
    // The fourth shot left the gun unloaded, and nothing has reloaded it since.
    EXPECT_FALSE(car->PrimaryFire()) << "not reloaded";
    Frames(2, 0.1f);
    // Two frames of 0.1 s take off 0.05, leaving 0.13.
    EXPECT_NEAR(car->WeaponReloadingProgress(), 4 * 0.045f - 0.2f * 0.25f, 1e-3f) << "cools at 0.25 a second";
    shells.positions.clear();
    // The missiles keep a turn of their own: after four gun shots a shared count over three points
    // would start at 1, not 0. The fourth missile wraps round to the first point.
    for (int missile = 0; missile < 4; ++missile) car->SecondaryFire(ShellType::Missile_Med, -1, {});
    EXPECT_EQ(Points(*car), (std::vector<float>{0.0f, 1.0f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(car->GetHeating(ShellType::Usual), 0.045f);
    EXPECT_FLOAT_EQ(car->GetCooling(ShellType::Usual), 0.25f);
    EXPECT_FLOAT_EQ(car->GetHeating(ShellType::Missile_Med), 0.0f);
    EXPECT_FLOAT_EQ(car->GetCooling(ShellType::Missile_Med), 0.0f);
}

TEST_F(CarWeaponsTest, ACarWithNoMuzzleCountsNoShotAndSaysSo) {
    CarController* car = SpawnCar(0, 0.0f);
    // Emptied only after the set-up, which gave the car its two muzzles.
    car->shootEffectPoints.clear();
    Weapon* gun = car->GetWeapon(ShellType::Usual);
    ASSERT_NE(gun, nullptr);
    // With the gun loaded, the missing muzzle is the one thing left to stop the shot.
    gun->SetIsReloaded(true);
    // Drops the set-up's messages, so the count below covers just the two tries.
    log.Clear();
    EXPECT_FALSE(car->PrimaryFire());
    EXPECT_FALSE(car->PrimaryFire());
    // The refusal has to come before the shot is booked; otherwise the gun would lose its reload
    // and gain heat without firing.
    EXPECT_TRUE(gun->IsReady()) << "neither reloading nor heated";
    EXPECT_FLOAT_EQ(car->WeaponReloadingProgress(), 0.0f);
    EXPECT_TRUE(shells.names.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "said once, not at every try";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shot point is null! (Car)"));
}

TEST_F(CarWeaponsTest, TheOwnersMissileIsFlownByItsCarOnEveryClientAndAForgedOneIsRefused) {
    CarController* mine = SpawnCar(0, 0.0f);
    CarController* theirs = SpawnCar(peer->Actor(), 50.0f);
    // Clears what the peer received while the cars were set up, so that the missile event is the
    // only one in the list below.
    peer->ClearReceived();

    auto used = EventInfo_IIIV(me, 1, -1, engine::Vector3{});
    // ToAll reaches this client as well as the peer. Both cars here see the event, and only the
    // one whose owner it names may fire.
    Dispatcher::Send(EventId::SecondaryWeaponUsed, &used, Dispatcher::EventTargetType::ToAll);
    Step(0.1);
    ASSERT_EQ(shells.positions.size(), 1u) << "only the sender's car, here too";
    EXPECT_NEAR(shells.positions[0].x, mine->transform()->position().x, 1e-3f);
    EXPECT_EQ(EventIds(*peer), std::vector<std::int32_t>{600});

    shells.positions.clear();
    peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed, Missile(peer->Actor())));
    Step(0.1);
    ASSERT_EQ(shells.positions.size(), 1u);
    // The peer's car stands at x = 50, so the position shows which of the two cars fired.
    EXPECT_NEAR(shells.positions[0].x, theirs->transform()->position().x, 1e-3f) << "the copy flies it";

    shells.positions.clear();
    // The sender is the peer but the owner named is this client; the mismatch is refused with an
    // error and no car fires.
    peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed, Missile(me)));
    Step(0.1);
    EXPECT_TRUE(shells.positions.empty()) << "a peer cannot fire this client's missile";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "SecondaryWeaponUsed (600) from player"));

    // Here the owner matches the sender, so the event gets as far as its shell type; an unknown
    // one is dropped with a warning.
    peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed,
                                 std::make_shared<EventInfo_IIIV>(peer->Actor(), 99, -1, engine::Vector3{})));
    Step(0.1);
    EXPECT_TRUE(shells.positions.empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "unknown shell type 99"));
}

TEST_F(CarWeaponsTest, TheOwnersBurstEventsSwitchTheCopysBurst) {
    CarController* mine = SpawnCar(0, 0.0f);
    CarController* theirs = SpawnCar(peer->Actor(), 50.0f);
    // The peer is the sender every time; only the owner named in the event changes, which is what
    // the last case relies on.
    const auto burst = [&](EventId id, std::int32_t owner) {
        peer->RaiseEvent(1, NetEvent(id, std::make_shared<EventInfo_II>(owner, 0)));
        Step(0.04);
    };
    burst(EventId::StartBurstFire, peer->Actor());
    EXPECT_TRUE(theirs->Burst());
    // The event reaches both cars, but only the one belonging to the named owner may switch.
    EXPECT_FALSE(mine->Burst());
    burst(EventId::StopBurstFire, peer->Actor());
    EXPECT_FALSE(theirs->Burst());
    burst(EventId::StartBurstFire, me);
    EXPECT_FALSE(mine->Burst()) << "forged for this client's car";
}

}  // namespace
