// The aircraft's weapons in a battle room: which vehicles the cannon captures, that it keeps a held
// target, the single `TargetAimed` of a change, the lead of its shots and the shot along the muzzle
// when the lead has no solution; the missile and super-weapon locks in driven time, and the
// missile launch announced to every client, with the launches a peer may not ask for.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/weapons/shell.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

constexpr float kRadarRange = 300.0f;

class RadarOnly : public FlightServices {
public:
    float RadarVisibleDistance() override { return kRadarRange; }
    float MissileAimingDuration() override { return 2.0f; }
    bool IsSuperWeaponUse() override { return superWeaponUse; }
    bool superWeaponUse = false;
};

// Hands out one waiting shell of speed 100 and keeps where it was placed.
class PlacingShells : public VehicleShellServices {
public:
    PlacingShells() { shell = engine::GameObject::Create("Shell")->AddComponent<Shell>(); }
    engine::Task<Shell*> GetShell(const std::string& name, engine::Vector3, engine::Quaternion) override {
        taken.push_back(name);
        co_return shell;
    }
    int Missiles() const { return static_cast<int>(std::count(taken.begin(), taken.end(), "Shell_SACLOSMissile")); }
    std::vector<std::string> taken;
    float Speed(const Shell& /*shell*/) override { return 100.0f; }
    void Place(Shell& /*shell*/, engine::Vector3 /*position*/, engine::Quaternion rotation) override { placed.push_back(rotation); }
    Shell* shell = nullptr;
    std::vector<engine::Quaternion> placed;
};

class AircraftWeaponsTest : public kr_test::TankUGBattle {
protected:
    AircraftWeaponsTest() {
        UpwardLink<FlightServices>::Install(&radar);
        UpwardLink<VehicleShellServices>::Install(&shells);
        own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
        // It hangs where it is, on the player's layer, and its shots and sight lines meet the others'.
        own->currentSpeed = own->acceleration = 0.0f;
        own->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Player"));
        own->hitMask = engine::LayerMask::GetMask({"Default", "Terrain"});
        Dispatcher::Subscribe(EventId::TargetAimed, {this, &AircraftWeaponsTest::OnTargetAimed}, 3);
        Dispatcher::Subscribe(EventId::SACLOSAimed, {this, &AircraftWeaponsTest::OnLocked}, 3);
        Dispatcher::Subscribe(EventId::SuperWeaponAimed, {this, &AircraftWeaponsTest::OnLocked}, 3);
    }
    ~AircraftWeaponsTest() override {
        Dispatcher::Unsubscribe(EventId::TargetAimed, {this, &AircraftWeaponsTest::OnTargetAimed});
        Dispatcher::Unsubscribe(EventId::SACLOSAimed, {this, &AircraftWeaponsTest::OnLocked});
        Dispatcher::Unsubscribe(EventId::SuperWeaponAimed, {this, &AircraftWeaponsTest::OnLocked});
        UpwardLink<VehicleShellServices>::Install(nullptr);
        UpwardLink<FlightServices>::Install(nullptr);
    }

    // A plane of `actor` (0: this client) as player `playerId` at `at`, nose along +z, one muzzle.
    AircraftController* Spawn(std::int32_t actor, std::int32_t playerId, engine::Vector3 at) {
        auto* object = engine::GameObject::Create("Plane");
        object->transform()->SetPosition(at);
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* plane = object->AddComponent<AircraftController>();
        plane->shipTransform = object->transform();
        auto* muzzle = engine::GameObject::Create("Muzzle");
        muzzle->transform()->SetParent(object->transform(), false);
        muzzle->transform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
        plane->shootEffectPoints.push_back(muzzle->transform());
        plane->rocketLaunchPoints.emplace_back(muzzle->transform());
        links.battle.payload.VehicleData->playerId = playerId;
        SetUpAsBattle(*plane, actor != 0 ? actor : me);
        plane->isAvailable = true;
        return plane;
    }
    // A point `distance` ahead of the own plane, `degrees` off its nose to the right.
    static engine::Vector3 Ahead(float distance, float degrees) {
        const float radians = degrees * engine::Mathf::Deg2Rad;
        return {distance * std::sin(radians), 50.0f, distance * std::cos(radians)};
    }
    void OnTargetAimed(EventId, EventInfo* info) {
        if (const auto* aimed = dynamic_cast<EventInfo_IIB*>(info); aimed != nullptr && aimed->bool1) ++captures;
    }
    void OnLocked(EventId, EventInfo* info) {
        if (const auto* locked = dynamic_cast<EventInfo_IB*>(info); locked != nullptr && locked->bool1) ++locks;
    }
    // A launch as a peer's client announces it.
    void PeerLaunch(std::int32_t shooter, std::int32_t type, std::int32_t target, engine::Vector3 point) {
        peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed, std::make_shared<EventInfo_IIIV>(shooter, type, target, point)));
        Step(0.02);
    }

    RadarOnly radar;
    PlacingShells shells;
    AircraftController* own = nullptr;
    int captures = 0;
    int locks = 0;
};

TEST_F(AircraftWeaponsTest, OnlyALivingEnemyInRangeNearTheNoseAndInSightIsCaptured) {
    struct Row {
        const char* what;
        engine::Vector3 at;
        bool captured;
    };
    std::int32_t playerId = 30;
    for (const Row& row : {Row{"ahead", Ahead(100.0f, 0.0f), true}, Row{"19 degrees off", Ahead(100.0f, 19.0f), true},
                           Row{"21 degrees off", Ahead(100.0f, 21.0f), false}, Row{"out of range", Ahead(301.0f, 0.0f), false}}) {
        AircraftController* enemy = Spawn(peer->Actor(), playerId++, row.at);
        float best = own->sqrMaxAimDistance;
        EXPECT_EQ(own->TargetCanBeCaptured(enemy, best), row.captured) << row.what;
        engine::Object::DestroyImmediate(enemy->gameObject());
    }
    float best = own->sqrMaxAimDistance;
    EXPECT_FALSE(own->TargetCanBeCaptured(own, best)) << "itself";
    EXPECT_FALSE(own->TargetCanBeCaptured(nullptr, best));

    AircraftController* dead = Spawn(peer->Actor(), 21, Ahead(100.0f, 0.0f));
    dead->isAvailable = false;
    EXPECT_FALSE(own->TargetCanBeCaptured(dead, best)) << "dead";
    dead->isAvailable = true;
    own->data->clanName = dead->data->clanName = "Wings";
    EXPECT_FALSE(own->TargetCanBeCaptured(dead, best)) << "a friend";
    own->data->clanName.clear();
    ASSERT_TRUE(own->TargetCanBeCaptured(dead, best)) << "an enemy again, in the open";
    auto* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
    wall->transform()->SetPosition(Ahead(50.0f, 0.0f));
    wall->AddComponent<physics::BoxCollider>()->SetSize({20.0f, 20.0f, 1.0f});
    Step(0.02);
    EXPECT_FALSE(own->TargetCanBeCaptured(dead, best)) << "behind a wall";
}

TEST_F(AircraftWeaponsTest, AHeldTargetStaysThoughANearerOneComesAndEachChangeIsAnnouncedOnce) {
    AircraftController* far = Spawn(peer->Actor(), 20, Ahead(200.0f, 0.0f));
    own->Aiming();
    own->Aiming();
    EXPECT_EQ(own->Target(), far);
    EXPECT_EQ(captures, 1);
    AircraftController* near = Spawn(peer->Actor(), 21, Ahead(100.0f, 5.0f));
    own->Aiming();
    EXPECT_EQ(own->Target(), far) << "the held target stays";
    EXPECT_TRUE(own->IsRequirePrimaryFire()) << "a held target in range fires the cannon";
    far->isAvailable = false;
    own->Aiming();
    EXPECT_EQ(own->Target(), near);
    EXPECT_EQ(captures, 2);
    near->isAvailable = false;
    own->Aiming();
    EXPECT_EQ(own->Target(), nullptr);
    EXPECT_FALSE(own->IsRequirePrimaryFire());
}

TEST_F(AircraftWeaponsTest, TheLeadMeetsTheTargetAndWithoutASolutionTheShotGoesAlongTheMuzzle) {
    const engine::Vector3 shooter{0.0f, 0.0f, 0.0f};
    const engine::Vector3 target{30.0f, 40.0f, 0.0f};
    const engine::Vector3 still = AircraftController::CalculateShotDirection(target, engine::Vector3::zero(), shooter, 100.0f);
    EXPECT_LT((still - target.normalized() * 100.0f).magnitude(), 1e-3f) << "a target at rest: the straight line";
    const engine::Vector3 crossing{0.0f, 0.0f, 20.0f};
    const engine::Vector3 lead = AircraftController::CalculateShotDirection(target, crossing, shooter, 100.0f);
    EXPECT_NEAR(lead.magnitude(), 100.0f, 1e-2f);
    // Where the shell and the target meet: the same point at the same moment.
    const float k = engine::Vector3::Dot(lead - crossing, target) / target.sqrMagnitude();
    EXPECT_LT(((lead - crossing) - target * k).magnitude(), 1e-2f);
    EXPECT_EQ(AircraftController::CalculateShotDirection(target, {0.0f, 0.0f, 500.0f}, shooter, 100.0f), engine::Vector3::zero());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shell isn't fast enough!"));
    EXPECT_EQ(AircraftController::CalculateShotDirection(target, target.normalized() * 200.0f, shooter, 100.0f),
              engine::Vector3::zero());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shell can't reach the target!"));

    // A target crossing faster than the shell: the shot is spent along the muzzle, which points
    // away from the world's forward here.
    own->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    AircraftController* fast = Spawn(peer->Actor(), 20, Ahead(100.0f, 45.0f));
    own->Aiming();
    ASSERT_EQ(own->Target(), fast);
    fast->correctVelocity = {500.0f, 0.0f, -500.0f};
    Weapon* gun = own->GetWeapon(ShellType::Usual);
    ASSERT_NE(gun, nullptr);
    gun->SetIsReloaded(true);
    ASSERT_TRUE(own->PrimaryFire());
    Step(0.02);
    ASSERT_EQ(shells.placed.size(), 1u);
    const engine::Vector3 flown = shells.placed[0] * engine::Vector3::forward();
    EXPECT_LT((flown - own->shootEffectPoints[0]->forward()).magnitude(), 1e-4f) << "not the identity rotation's guess";
}

// The own plane holds its target itself each frame; the lock completes after the battle's two
// seconds, once, and starts again when the target is lost.
TEST_F(AircraftWeaponsTest, AHeldTargetLocksTheMissileInItsDurationAndALossStartsItAgain) {
    AircraftController* enemy = Spawn(peer->Actor(), 20, Ahead(100.0f, 0.0f));
    Step(1.9);
    ASSERT_EQ(own->Target(), enemy);
    EXPECT_FALSE(own->IsAimedSACLOSMissile());
    EXPECT_GT(own->MissileAimProgress, 0.9f);
    Step(0.2);
    EXPECT_TRUE(own->IsAimedSACLOSMissile());
    EXPECT_EQ(locks, 1);
    Step(1.0);
    EXPECT_EQ(locks, 1) << "a complete lock stays";
    enemy->isAvailable = false;
    Step(0.02);
    EXPECT_FLOAT_EQ(own->MissileAimProgress, 0.0f);
    enemy->isAvailable = true;
    Step(1.0);
    EXPECT_NEAR(own->MissileAimProgress, 0.5f, 0.03f) << "from 0 again";
}

TEST_F(AircraftWeaponsTest, WithoutACaptureTimeTheSuperWeaponLocksInAThousandthOfASecond) {
    radar.superWeaponUse = true;
    Spawn(peer->Actor(), 20, Ahead(100.0f, 0.0f));
    Step(0.04);
    EXPECT_TRUE(own->IsSuperWeaponAimed());
    EXPECT_FLOAT_EQ(own->MissileAimProgress, 0.0f) << "the missile's lock waits while the super weapon is in use";
}

// The own launch reaches this client's own handler at once and restarts the lock; a peer speaks
// only for its own plane, with the guided missile, a known target and a finite point, and its plane
// drops a launch that comes while its missile reloads.
TEST_F(AircraftWeaponsTest, OneLaunchPerAnnouncementAndOnlyTheLaunchesAPeerMayAskFor) {
    const std::int32_t them = peer->Actor();
    AircraftController* theirs = Spawn(them, them, Ahead(100.0f, 0.0f));
    Step(2.1);
    ASSERT_TRUE(own->IsAimedSACLOSMissile());
    own->UseSecondaryWeapon(ShellType::Missile_SACLOS);
    EXPECT_EQ(shells.Missiles(), 1);
    EXPECT_LT(own->MissileAimProgress, 0.1f) << "the launch restarts the lock";

    const auto lines = [this] {
        const auto entries = log.Entries();
        return std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.text.find("(600)") != std::string::npos; });
    };
    const int before = lines();
    PeerLaunch(me, 2, them, engine::Vector3::zero());
    PeerLaunch(them, 0, me, engine::Vector3::zero());
    PeerLaunch(them, 2, me, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    PeerLaunch(them, 2, 77, engine::Vector3::zero());
    EXPECT_EQ(shells.Missiles(), 1) << "nothing launched";
    EXPECT_EQ(lines() - before, 4) << "one line each";

    PeerLaunch(them, 2, me, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(shells.Missiles(), 2) << "the peer's plane launches its own";
    PeerLaunch(them, 2, me, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(shells.Missiles(), 2) << "its missile still reloads here";
    EXPECT_NE(theirs, nullptr);
}

}  // namespace
