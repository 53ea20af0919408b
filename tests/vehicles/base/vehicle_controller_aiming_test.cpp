// The capsule sweep along the gun: the nearer enemy, the kept target, the critical zone, the
// shooting angle and the target events.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Lets a test choose the transform the sweep starts from. It stays null until the fixture sets it,
// so aiming must not run before that.
class GunVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* ShotPoint() const override { return gun; }
    engine::Transform* gun = nullptr;
};

class VehicleAimingTest : public kr_test::VehicleTest {
protected:
    VehicleAimingTest() {
        // Joining comes first because the shooter takes the local player's actor number below.
        Join(false);
        shooter = engine::GameObject::Create("Shooter")->AddComponent<GunVehicle>();
        SetUpPlayerVehicle(*shooter, net::Network::LocalPlayer().ActorNumber);
        shooter->gun = engine::GameObject::Create("ShotPoint")->transform();
        shooter->gun->SetParent(shooter->transform(), false);
        // The mask wants one bit per layer, so the layer's index is shifted into a bit. Enemies
        // outside this layer would not be found.
        shooter->SetEnemyLayerMask(1 << engine::LayerMask::NameToLayer("Enemy"));
        // The limit is stored as a cosine, about 0.707 for 45 degrees. A wider angle has a smaller
        // cosine, so a hit is out of range when its cosine falls below this.
        shooter->MaxShootAngleCos = std::cos(45.0f * 0.017453292f);
        Dispatcher::Subscribe(EventId::TargetAimed, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  const auto* aimed = dynamic_cast<EventInfo_IIB*>(info);
                                  // Each event becomes a short string of the target's player id
                                  // and a sign, "11+" when it is taken and "11-" when it is lost,
                                  // so a test can compare the whole sequence at once.
                                  events.push_back(std::to_string(aimed->int2) + (aimed->bool1 ? "+" : "-"));
                              }),
                              3);
    }

    // An enemy of `playerId` with a body box at `at` (its crit zone a box on top when asked).
    kr_test::TestVehicle* Enemy(std::int32_t playerId, engine::Vector3 at, bool critZone = false) {
        kr_test::TestVehicle* enemy = Spawn(playerId, 1);
        const int layer = engine::LayerMask::NameToLayer("Enemy");
        enemy->gameObject()->SetLayer(layer);
        enemy->transform()->SetPosition(at);
        enemy->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        if (critZone) {
            auto* zone = engine::GameObject::Create("Crit");
            zone->SetLayer(layer);
            zone->SetTag("CritZone");
            zone->transform()->SetParent(enemy->transform(), false);
            // The hull box reaches from -1 to 1 and the zone from -1.4 to -1.0 along z, so the
            // zone sits directly in front of the hull on the side facing the shooter at the
            // origin.
            zone->transform()->SetLocalPosition({0.0f, 0.0f, -1.2f});
            zone->AddComponent<physics::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        }
        return enemy;
    }

    kr_test::VehicleLinksFake links;
    GunVehicle* shooter = nullptr;
    std::vector<std::string> events;
};

TEST_F(VehicleAimingTest, TheNearerEnemyIsTakenAndKeptUntilACriticalZoneCallsTheOtherOne) {
    kr_test::TestVehicle* far = Enemy(11, {0.0f, 0.0f, 30.0f});
    shooter->OutdatedAiming();
    EXPECT_EQ(shooter->Target(), far);
    // Half the distance and only slightly off the axis, so this enemy would win a fresh search.
    // The next sweep shows that being nearer is not enough to displace a target already held.
    kr_test::TestVehicle* near = Enemy(12, {0.5f, 0.0f, 15.0f});
    shooter->OutdatedAiming();
    EXPECT_EQ(shooter->Target(), far);  // the gun stays on the collider it was on
    EXPECT_EQ(events, (std::vector<std::string>{"11+"}));

    // Clearing both the gunsight and the stored aim point removes what held the old target, so the
    // next sweep chooses again by distance.
    shooter->ResetGunsight();
    shooter->SetAimPoint({});
    shooter->OutdatedAiming();
    EXPECT_EQ(shooter->Target(), near);

    // This enemy is the farthest of the three and 3 units above the axis, yet its critical zone
    // outranks both the nearer hull and the rule that keeps the current target. No reset is needed
    // this time.
    kr_test::TestVehicle* critical = Enemy(13, {0.0f, 3.0f, 40.0f}, true);
    shooter->OutdatedAiming();
    EXPECT_EQ(shooter->Target(), critical);
    EXPECT_TRUE(shooter->AimPoint().critZone);
    // The loss of the old target is sent before the gain of the new one, so a listener never has
    // two targets open.
    EXPECT_EQ(events, (std::vector<std::string>{"11+", "11-", "12+", "12-", "13+"}));
}

TEST_F(VehicleAimingTest, AHitBeyondTheShootingAngleIsIgnoredAndLosingTheTargetIsSentOnce) {
    Enemy(21, {0.0f, 17.3f, 10.0f});  // 60 degrees above the gun, inside the tall capsule
    shooter->OutdatedAiming();
    // The cosine of 60 degrees is 0.5, below the limit of about 0.707, so the hit is dropped. It
    // also leaves no event, as the final list has no entry for 21.
    EXPECT_EQ(shooter->Target(), nullptr);
    kr_test::TestVehicle* ahead = Enemy(22, {0.0f, 0.0f, 10.0f});
    shooter->OutdatedAiming();
    EXPECT_EQ(shooter->Target(), ahead);
    // Switching off the collider hides the enemy from the sweep while the vehicle itself lives on,
    // so the loss comes from aiming alone.
    ahead->GetComponent<physics::BoxCollider>()->SetEnabled(false);
    shooter->OutdatedAiming();
    // The second empty sweep must add nothing: the event marks the change from a target to none,
    // not every sweep without one.
    shooter->OutdatedAiming();
    EXPECT_EQ(events, (std::vector<std::string>{"22+", "22-"}));
}

TEST_F(VehicleAimingTest, TheOwnKillAndTheTargetLeavingDropTheTarget) {
    // Connects the shooter to the kill and leave events sent below. Unsubscriptions at the end
    // undoes it, so the dispatcher does not keep calling this vehicle.
    shooter->Subscriptions();
    std::vector<bool> zoom;
    Dispatcher::Subscribe(EventId::ZoomStateChanged, Dispatcher::EventSubscribeHandler([&zoom](EventId, EventInfo* info) {
                              zoom.push_back(dynamic_cast<EventInfo_B*>(info)->bool1);
                          }),
                          3);
    // Taking the payload as an rvalue lets each call build it in place. The temporary lives until
    // the send returns.
    const auto send = [](EventId id, EventInfo&& info) { Dispatcher::Send(id, &info, Dispatcher::EventTargetType::Local); };
    Enemy(11, {0.0f, 0.0f, 30.0f});
    shooter->OutdatedAiming();
    // The first number of the kill is 77, not the shooter's id, and 78 is not the target's id, so
    // the target stays.
    send(EventId::TankKilled, EventInfo_III(77, 1, 0));
    send(EventId::TankLeftTheGame, EventInfo_I(78));
    EXPECT_EQ(events, (std::vector<std::string>{"11+"})) << "another vehicle's kill, another vehicle leaving";
    send(EventId::TankLeftTheGame, EventInfo_I(11));
    EXPECT_EQ(shooter->Target(), nullptr);

    Enemy(12, {0.5f, 0.0f, 15.0f});
    // Vehicle 11 still stands at 30 with its collider on. With the aim point cleared, the sweep
    // takes the nearer 12 at 15.
    shooter->SetAimPoint({});
    shooter->OutdatedAiming();
    // Losing a target because it left the game does not touch the zoom. The shooter's own kill of
    // its target, sent next, switches it off exactly once.
    EXPECT_TRUE(zoom.empty());
    send(EventId::TankKilled, EventInfo_III(shooter->data->playerId, 12, 0));
    EXPECT_EQ(shooter->Target(), nullptr);
    EXPECT_EQ(zoom, std::vector<bool>{false});
    EXPECT_EQ(events, (std::vector<std::string>{"11+", "11-", "12+", "12-"}));
    shooter->Unsubscriptions();
}

TEST_F(VehicleAimingTest, TheAimPointLocalToTheTargetIsInItsFrame) {
    kr_test::TestVehicle* enemy = Enemy(11, {10.0f, 0.0f, 30.0f});
    enemy->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    shooter->SetTargetPosition({10.0f, 1.0f, 32.0f});
    EXPECT_EQ(shooter->AimPointLocalToTarget(), (engine::Vector3{10.0f, 1.0f, 32.0f})) << "no target: as it is";
    shooter->SetTarget(enemy);
    const engine::Vector3 local = shooter->AimPointLocalToTarget();
    // The point lies (0, 1, 2) from the enemy. After the quarter turn the enemy's right axis
    // points along -z, so 2 units of world z become -2 on its local x, and the height stays 1.
    EXPECT_NEAR(local.x, -2.0f, 1e-4f);
    EXPECT_NEAR(local.y, 1.0f, 1e-4f);
    EXPECT_NEAR(local.z, 0.0f, 1e-4f);
}

TEST_F(VehicleAimingTest, AShotPointIsFoundByPathOrFallsBackToTheGun) {
    engine::Transform* muzzle = engine::GameObject::Create("ShotPoint_GUN")->transform();
    muzzle->SetParent(shooter->gun, false);
    // The path is matched by object names starting below the shooter, so the gun is renamed to
    // form its first step.
    shooter->gun->gameObject()->SetName("Turret");
    EXPECT_EQ(shooter->FindShotPoint("Turret/ShotPoint_GUN"), muzzle);
    // A bad path does not return null. The vehicle's default shot point is used and the error log
    // names the path that failed.
    EXPECT_EQ(shooter->FindShotPoint("Turret/Missing"), shooter->gun);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Suitable shot point transform not found at 'Turret/Missing'! Default ShotPoint returned."));
    EXPECT_THROW(shooter->SecondaryFire(ShellType::Usual, 11, {}), std::logic_error) << "no secondary weapon here";
}

}  // namespace
