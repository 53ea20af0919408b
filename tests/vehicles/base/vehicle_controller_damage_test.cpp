// Hits, damage and explosion: the damage of one hit, hit batches through the room from the
// shooter and from a forger, the application of damage, bound colliders and the gun's reach.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

using kr_test::TestVehicle;

// Gives the test control over the shot point, turret and bumper. Each is null until a test assigns
// it.
class ShotVehicle : public TestVehicle {
public:
    engine::Transform* ShotPoint() const override { return shot; }
    engine::Transform* Turret() const override { return turret; }
    engine::GameObject* Bumper() const override { return bumper; }
    engine::Transform* shot = nullptr;
    engine::Transform* turret = nullptr;
    engine::GameObject* bumper = nullptr;
};

// Wraps the payload as the adapter type that the fixture registers, which is the form a scripted
// peer sends through the room.
net::Value Event(EventId id, std::shared_ptr<EventInfo> info) {
    return net::CustomTypes::Make(Dispatcher::NetEventAdapter(static_cast<std::int32_t>(id), std::move(info)));
}

// The field order matters to all readers: 0 is the victim, 1 the damage, 2 the attacker, and the
// last is a position. The handlers below read the damage at index 1.
std::shared_ptr<EventInfo_U> Hit(std::int32_t victim, std::int32_t damage, std::int32_t attacker) {
    return std::make_shared<EventInfo_U>(net::ObjectArray{victim, damage, attacker, 0, 1, engine::Vector3{}});
}

// Battle() sets up the shared scene of three clients and two vehicles. Tests of pure calculation
// or geometry leave it out and spawn what they need.
class VehicleDamageTest : public kr_test::VehicleTest {
protected:
    // The adapter type has to be registered before a test raises an event that carries one.
    VehicleDamageTest() {
        net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                                &Dispatcher::NetEventAdapter::DeserializeAdapter);
    }

    // This client (the master), peer a and peer b in the room; this client's vehicle and a's.
    void Battle() {
        // Joining comes first because the actor number used for the spawn is known only in the
        // room.
        Join(false);
        // The second peer is given a run before it joins and another after, so that it is in the
        // room when the vehicles are spawned.
        forger = &room.AddPeer("b", "app", "v1");
        Run(0.1);
        forger->JoinRoom("r");
        Run(0.1);
        me = net::Network::LocalPlayer().ActorNumber;
        mine = Spawn(me);
        // A ratio of 1 leaves damage unscaled, so a hit of 30 takes exactly 30 from the armour.
        mine->data->takenDamageRatio = 1.0f;
        mine->m_isInitialized = true;
        mine->Subscriptions();
        shooter = Spawn(peer->Actor(), 0, "", peer->Actor());
        Dispatcher::Subscribe(EventId::TankKilled, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) {
                                  ++kills;
                                  mine->Explode();  // what the battle flow does on every kill
                              }),
                              3);
        // Drops what the peer received during the setup, so that EventIds shows only what the test
        // itself caused.
        peer->ClearReceived();
    }

    kr_test::VehicleLinksFake links;
    net::ScriptedPeer* forger = nullptr;
    std::int32_t me = 0;
    TestVehicle* mine = nullptr;
    TestVehicle* shooter = nullptr;
    // Counts TankKilled events, which shows whether a vehicle already at zero is killed again.
    int kills = 0;
};

TEST_F(VehicleDamageTest, OneHitIsHalvedForNewcomersScaledAndTruncated) {
    auto info = std::make_shared<VehicleInfo>(JsonPrefs(R"({"id": 3})"));
    // CalcDamage depends on the catalogue record as well as the vehicle: the record with id 3
    // holds isIgnoringCritHits, and the victim is given that id below.
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    (*GameData::vehicleInfos)[3] = info;
    TestVehicle* victim = Spawn(1);
    victim->id = 3;
    struct Row {
        bool newbie, critHit, ignoresCrit;
        float ratio;
    };
    // The rows pair each case with its ratio: 0.71 for a normal hit, 1.31 for a critical one, and
    // 0.71 again when the record ignores critical hits. The last row adds the newcomer's halving
    // to an ignored critical hit.
    for (const Row& row : {Row{true, false, false, 0.71f}, Row{false, true, false, 1.31f}, Row{false, true, true, 0.71f},
                           Row{true, true, true, 0.71f}}) {
        victim->data->newbie = row.newbie;
        info->isIgnoringCritHits = row.ignoresCrit;
        // The seed is set twice so that the test's own draw and the one inside CalcDamage give the
        // same number. Another draw in between would break the match.
        engine::Random::InitState(42);
        const double r = engine::Random::Range(0.9f, 1.1f);
        engine::Random::InitState(42);
        // A newcomer's 100 is first halved to 50, then multiplied by the random factor and the
        // ratio. The cast below cuts off the fraction and does not round.
        const double expected = (row.newbie ? 50.0 : 100.0) * r * static_cast<double>(row.ratio);
        EXPECT_EQ(victim->CalcDamage(100, row.critHit), static_cast<std::int32_t>(expected))
            << row.newbie << row.critHit << row.ignoresCrit;
    }
    // The two bounds of the random ratio: a newcomer's normal hit of 100 lies in 31 .. 39.
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        victim->data->newbie = true;
        const std::int32_t damage = victim->CalcDamage(100, false);
        // The lowest factor gives 50 * 0.9 * 0.71 = 31.95, cut to 31, and the highest gives 50 *
        // 1.1 * 0.71 = 39.05, cut to 39.
        EXPECT_GE(damage, 31);
        EXPECT_LE(damage, 39);
    }
}

TEST_F(VehicleDamageTest, TheShootersBatchLowersArmourReportsItAndKillsOnce) {
    Battle();
    peer->RaiseEvent(1, Event(EventId::ShellHit, Hit(me, 30, peer->Actor())));
    Run(0.1);
    EXPECT_EQ(mine->Armor(), 70);
    EXPECT_EQ(EventIds(*peer), std::vector<std::int32_t>{1504});
    EXPECT_EQ(net::Network::LocalPlayer().CustomProperties.Find("hl")->AsInt(), 70);

    // Two hits of 80 meet an armour of 70. The first already brings it to zero, where it stops
    // instead of going to -10, and the second must not kill again.
    peer->RaiseEvent(1, Event(EventId::ShellHit, Hit(me, 80, peer->Actor())));
    peer->RaiseEvent(1, Event(EventId::ShellHit, Hit(me, 80, peer->Actor())));
    Run(0.1);
    EXPECT_EQ(mine->Armor(), 0);
    EXPECT_EQ(kills, 1);
    // The TankKilled handler of the fixture calls Explode, which leaves the vehicle unavailable.
    EXPECT_FALSE(mine->IsAvailable());
    // Id 504 stands in the list once although two lethal batches arrived, in step with the single
    // kill counted here.
    EXPECT_EQ(EventIds(*peer), (std::vector<std::int32_t>{1504, 1504, 504, 1504}));
}

TEST_F(VehicleDamageTest, BatchesFromOthersNegativeOrMalformedAreRefused) {
    Battle();
    // Peer b names a's vehicle as the shooter: it owns neither it nor the room.
    forger->RaiseEvent(1, Event(EventId::ShellHit, Hit(me, 30, peer->Actor())));
    // Negative damage heals when it is sent locally, as the ratio test below shows, so a batch
    // from the network must not carry it.
    peer->RaiseEvent(1, Event(EventId::ShellHit, Hit(me, -30, peer->Actor())));
    // No vehicle has the id 4444, so the sender cannot be matched to the owner of the shooter.
    peer->RaiseEvent(1, Event(EventId::ShellHit, Hit(me, 30, 4444)));
    // Here the sender skips the hit batch and raises the damage event itself, naming the other
    // peer as the attacker.
    peer->RaiseEvent(1, Event(EventId::TankTakesDamage, Hit(me, 30, forger->Actor())));
    const float nan = std::nanf("");
    // The shape is right and the damage is valid, but one coordinate of the position is NaN, so
    // the values have to be checked as well as their types.
    peer->RaiseEvent(1, Event(EventId::ShellHit, std::make_shared<EventInfo_U>(net::ObjectArray{
                                                     me, 30, peer->Actor(), 0, 1, engine::Vector3{nan, 0, 0}})));
    // Two payloads of the wrong shape: this one ends after three fields, and the next gives the
    // damage as a float where an integer is expected.
    peer->RaiseEvent(1, Event(EventId::ShellHit, std::make_shared<EventInfo_U>(net::ObjectArray{me, 30, peer->Actor()})));
    peer->RaiseEvent(1, Event(EventId::ShellHit, std::make_shared<EventInfo_U>(net::ObjectArray{
                                                     me, 30.0f, peer->Actor(), 0, 1, engine::Vector3{}})));
    Run(0.1);
    EXPECT_EQ(mine->Armor(), 100);
    // Refused batches cause no reply either: nothing was sent that the peer could receive.
    EXPECT_TRUE(EventIds(*peer).empty());
    // The dispatcher drops the forged batch, the unknown shooter and the batches of another shape
    // before the vehicle sees them (naming each event once per sender); the vehicle drops the rest.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "ShellHit (1509) from player 3 refused"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "negative damage from the network"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "only the owner of 4444"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "not finite"));
}

TEST_F(VehicleDamageTest, TheTakenDamageRatioRewritesThePayloadForLaterHandlers) {
    Battle();
    std::vector<std::int32_t> later;
    // Subscribed after the vehicle's own handler. It reads the same payload object, so it sees the
    // damage as the vehicle has rewritten it.
    Dispatcher::Subscribe(EventId::TankTakesDamage, Dispatcher::EventSubscribeHandler([&](EventId, EventInfo* info) {
                              later.push_back((*dynamic_cast<EventInfo_U*>(info))[1].AsInt());
                          }),
                          3);
    std::vector<std::int32_t> applied;
    // This event follows only when the scaled damage is above zero in the rows below. Zero damage
    // and healing do not raise it.
    Dispatcher::Subscribe(EventId::TankDamageApplied, Dispatcher::EventSubscribeHandler([&](EventId, EventInfo* info) {
                              applied.push_back((*dynamic_cast<EventInfo_U*>(info))[1].AsInt());
                          }),
                          3);
    struct Row {
        float ratio;
        std::int32_t armorBefore, damage, scaled, armorAfter;
        bool reported;
    };
    // 35 * 0.5 = 17.5 is cut to 17 and leaves 83. Damage of -80 on 50 would give 130 and is capped
    // at 100, and 15 * 2 = 30 on 20 stops at 0. The lethal row stands last, since the kill handler
    // explodes the vehicle.
    for (const Row& row : {Row{0.5f, 100, 35, 17, 83, true}, Row{1.0f, 100, 0, 0, 100, false},
                           Row{1.0f, 50, -80, -80, 100, false}, Row{2.0f, 20, 15, 30, 0, true}}) {
        later.clear();
        applied.clear();
        mine->SetArmor(row.armorBefore);
        mine->SetTakenDamageRatio(row.ratio);
        // A value that armour cannot have is put in first, so the check at the end proves that
        // this row published the armour, even where it stayed at 100.
        net::Network::SetPlayerProperties({{"hl", -1}});
        auto payload = Hit(me, row.damage, 0);
        Dispatcher::Send(EventId::TankTakesDamage, payload.get(), Dispatcher::EventTargetType::Local);
        EXPECT_EQ(mine->Armor(), row.armorAfter) << row.damage;
        EXPECT_EQ(later, std::vector<std::int32_t>{row.scaled}) << row.damage;
        EXPECT_EQ(applied, row.reported ? std::vector<std::int32_t>{row.scaled} : std::vector<std::int32_t>{});
        EXPECT_EQ(net::Network::LocalPlayer().CustomProperties.Find("hl")->AsInt(), row.armorAfter);
    }
    // Only the last row brings the armour to zero.
    EXPECT_EQ(kills, 1);
}

TEST_F(VehicleDamageTest, OnlyTheOwnerAppliesDamage) {
    Battle();
    // The copy is made ready and subscribed like the own vehicle, so ownership by the peer is what
    // keeps its armour at 100.
    shooter->m_isInitialized = true;
    shooter->Subscriptions();
    auto payload = Hit(peer->Actor(), 30, me);
    Dispatcher::Send(EventId::TankTakesDamage, payload.get(), Dispatcher::EventTargetType::Local);
    EXPECT_EQ(shooter->Armor(), 100);
}

TEST_F(VehicleDamageTest, BoundCollidersGiveTheAimBoxAndTheCritZonePlace) {
    auto* vehicle = Spawn(1);
    // Without colliders the result is an empty box, not a failure. The second call is there to
    // show that the warning is not repeated.
    EXPECT_EQ(vehicle->GetEntireAimBounds().size(), engine::Vector3{});
    vehicle->GetEntireAimBounds();
    int warnings = 0;
    // The comparison is a bool, so each matching log entry adds 1.
    for (const auto& entry : log.Entries()) warnings += entry.text.find("has no bound collider") != std::string::npos;
    EXPECT_EQ(warnings, 1);  // however often asked

    auto* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(vehicle->transform());
    // Centred on its object, the body covers -1 to 1 in height.
    body->AddComponent<physics::BoxCollider>()->SetSize({4.0f, 2.0f, 6.0f});
    auto* crit = engine::GameObject::Create("Crit");
    crit->transform()->SetParent(body->transform());
    // The critical zone is 0.5 high around 1.5, so it covers 1.25 to 1.75 and lies wholly above
    // the body. That makes its place Top.
    crit->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    crit->SetTag("CritZone");
    crit->AddComponent<physics::BoxCollider>()->SetSize({1.0f, 0.5f, 1.0f});
    // Collected only after both boxes are attached and the tag is set, since the result is kept in
    // the vehicle and read by the checks below.
    vehicle->CollectBoundColliders();
    EXPECT_EQ(vehicle->BoundColliders().size(), 2u);
    EXPECT_EQ(vehicle->CritZonePlace, TestVehicle::BoundsVertZone::Top);
    const engine::Bounds box = vehicle->GetEntireAimBounds();
    // The aim box joins both colliders: the top comes from the critical zone, the bottom from the
    // body.
    EXPECT_FLOAT_EQ(box.max().y, 1.75f);
    EXPECT_FLOAT_EQ(box.min().y, -1.0f);
}

TEST_F(VehicleDamageTest, ABlockedBarrelRetriesForPlayersOnly) {
    // Adds a second vehicle component to an object that the fixture has already spawned and gives
    // it the same view id, so it passes for the same player or bot.
    auto make = [this](std::int32_t playerId, bool bot) {
        TestVehicle* base = bot ? SpawnBot(playerId) : Spawn(playerId);
        auto* vehicle = base->gameObject()->AddComponent<ShotVehicle>();
        vehicle->NetView().ViewId = base->NetView().ViewId;
        vehicle->shot = base->transform();
        // All bits set: the aim check looks at every layer, so the wall and the target both count
        // whatever their layer.
        vehicle->hitMask = ~0;
        return vehicle;
    };
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto* targetBox = target->AddComponent<physics::BoxCollider>();
    targetBox->SetSize({2.0f, 2.0f, 2.0f});
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    // At half a unit high the wall covers -0.25 to 0.25 and blocks the straight line from the
    // origin to the target, which reaches up to 1.
    wall->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 0.5f, 0.5f});
    Frames(1);
    physics::RaycastHit cameraHit;
    // The target's front face: its centre is at 10 and its depth is 2, so the face is at 9, behind
    // the wall at 5.
    cameraHit.point = {0.0f, 0.0f, 9.0f};
    cameraHit.distance = 9.0f;
    cameraHit.collider = targetBox;
    VehicleController::AimPointInfo aim;
    // The direct line is blocked for both vehicles. The player's still gets the camera's point,
    // the bot's is turned down.
    EXPECT_TRUE(make(1, false)->CheckHitPoint(cameraHit, aim));
    EXPECT_EQ(aim.point, cameraHit.point);
    EXPECT_FALSE(make(2, true)->CheckHitPoint(cameraHit, aim));
    // The same aim was filled by the player's check just before, so being empty now shows that a
    // refused check clears it.
    EXPECT_TRUE(aim.IsEmpty());
}

TEST_F(VehicleDamageTest, TheObstacleTakesTheBumpersBox) {
    ShotVehicle* vehicle = Spawn(1)->gameObject()->AddComponent<ShotVehicle>();
    auto* obstacle = vehicle->gameObject()->AddComponent<nav::NavMeshObstacle>();
    vehicle->bumper = engine::GameObject::Create("Bumper");
    vehicle->bumper->transform()->SetParent(vehicle->transform());
    vehicle->bumper->transform()->SetLocalPosition({0.0f, 0.5f, 1.0f});
    vehicle->bumper->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 1.0f, 5.0f});
    vehicle->SetNavMeshObstacle();
    EXPECT_EQ(vehicle->SelfObstacle(), obstacle);
    // The size is that of the bumper's box, and the centre is the bumper's local position, as the
    // box itself has no offset. The bumper must be in place before SetNavMeshObstacle runs.
    EXPECT_EQ(obstacle->size, (engine::Vector3{3.0f, 1.0f, 5.0f}));
    EXPECT_EQ(obstacle->center, (engine::Vector3{0.0f, 0.5f, 1.0f}));
}

}  // namespace
