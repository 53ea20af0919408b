// The ship: its launch points; its gearbox, throttle and rudder in fixed steps; its self-aiming
// turrets (astern they may not fire, a lost target is kept a while, the cannon levels at once); its
// salvo of shots and waits, the later shots effects only when so tuned; and the copies' replay of
// a salvo only when its owner announced it.
#include "src/vehicles/air_sea/ship_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/weapons/shell.h"
#include "src/weapons/weapon.h"
#include "tests/testing/engine_fixture.h"
#include "tests/vehicles/support/effect_plays.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

using F = VariablesCollectionFloatEnum;

// Builds a tuning collection from the floats a test names; a float that is not named gets no entry
// at all. The gear range -1 to 3 gives one gear astern, neutral at 0 and three ahead, which is
// what the gear test counts through.
std::shared_ptr<VariablesCollectionData> ShipValues(std::vector<std::pair<F, float>> floats,
                                                    Kroval::Range::Range gears = {-1.0f, 3.0f}, bool effectsOnly = false) {
    auto values = std::make_shared<VariablesCollectionData>();
    for (const auto& [key, value] : floats) values->floatsArray.push_back({key, value});
    values->rangesArray.push_back({VariablesCollectionRangeEnum::CountGear, gears});
    values->rangesArray.push_back({VariablesCollectionRangeEnum::MaxTiltAngleX, {-2.0f, 3.0f}});
    values->boolsArray.push_back({VariablesCollectionBoolEnum::IsBurstOnlyEffects, effectsOnly});
    return values;
}

// The ship stands here on a bare object, with no battle joined and no tuning. The test begins with
// no points registered and adds them one by one, so every step shows which fallback is in force.
class ShipPointsTest : public kr_test::EngineTest {
protected:
    ShipPointsTest() { ship = engine::GameObject::Create("Ship")->AddComponent<ShipController>(); }
    // Hangs a new point under the ship and registers it in the vehicle settings under its kind. A
    // later call for another kind leaves the earlier ones in place, so the order of calls in the
    // test is the order in which fallbacks give way.
    engine::Transform* Point(const char* name, InnerTransformEnum kind) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetParent(ship->transform(), false);
        ship->vehicleSettings.Set(kind, point->transform());
        return point->transform();
    }
    ShipController* ship = nullptr;
};

// With nothing registered the answer is the ship's own transform; the cannon end replaces that,
// and an item's own cannon replaces the cannon end. The shot point and the effect point are looked
// up apart: the rocket leaves at the cannon but its flash shows at the cannon's end.
TEST_F(ShipPointsTest, EachItemLeavesAndIsShownAtItsOwnPoint) {
    engine::Transform* self = ship->transform();
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::ATGWMissile), self) << "no rocket cannon, no cannon end: the ship";
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::ATGWMissile), self);
    engine::Transform* end = Point("CannonEnd", InnerTransformEnum::CannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::ATGWMissile), end);
    engine::Transform* rocket = Point("Rocket", InnerTransformEnum::ShipRocketCannon);
    engine::Transform* rocketEnd = Point("RocketEnd", InnerTransformEnum::ShipRocketCannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::ATGWMissile), rocket);
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::ATGWMissile), rocketEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::None), end) << "no cannon of its own: the cannon end";
    engine::Transform* cannon = Point("Cannon", InnerTransformEnum::ShipCannon);
    engine::Transform* cannonEnd = Point("CannonEnd2", InnerTransformEnum::ShipCannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::None), cannon);
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::None), cannonEnd);
    // A torpedo leaves from the hull itself even now that all the cannon points are registered.
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::Torpedo), self);
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::Torpedo), self);
    // An item the ship has no case for still gets a usable point, the cannon end, and an error is
    // logged. A caller therefore need not expect null for it.
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::MachineGun), end);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Unknown BattleItem = MachineGun for shot points!"));
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::GrenadeLauncher), end);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Unknown BattleItem = GrenadeLauncher for shot effect points!"));
}

// A ship steered by the test; its frame and physics step are the test's calls.
class HelmShip : public ShipController {
public:
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }
    float x = 0.0f;
    float y = 0.0f;

protected:
    // Left empty so that frames run by the fixture add no movement of their own. Counts such as 63
    // steps and then one more would otherwise be off.
    void Update() override {}
    void FixedUpdate() override {}
};

// Steps of 1/64 s and a top speed of 8 keep the throttle's sums exact.
constexpr float kStep = 1.0f / 64.0f;

// Sets up the player's own ship with a known step time, a known top speed and round tuning rates,
// and records the gear and fire-permission events. The tests then call MovePlayer or
// RotationShipTurrets directly, each call standing for one step of 1/64 s.
class ShipHelmTest : public kr_test::VehicleTest {
protected:
    ShipHelmTest() {
        Join(false);
        // One frame of 1/64 s sets the engine's step time. The direct calls made later run no
        // frame, so they go on using this value.
        Frames(1, kStep);
        auto* object = engine::GameObject::Create("Ship");
        // Without gravity the body's velocity comes from the helm and from what a test sets, so it
        // can be compared exactly.
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        ship = object->AddComponent<HelmShip>();
        SetUpPlayerVehicle(*ship, battle->myPlayerId);
        ship->rb = object->GetComponent<physics::Rigidbody>();
        ship->data->speed = 8.0f;
        // MaxSpeed may differ from the raw speed value, so the speed is scaled by the ratio seen.
        // If 8 gave a top speed of 10, the value would become 6.4, and 6.4 at the same ratio gives
        // 8. The gear test asserts the result before relying on it.
        ship->data->speed = 8.0f * (8.0f / ship->MaxSpeed());
        turret = engine::GameObject::Create("ShipTurret")->transform();
        turret->SetParent(object->transform(), false);
        ship->vehicleSettings.Set(InnerTransformEnum::ShipTurret, turret);
        // At these rates the throttle moves 0.5 / 64 = 1/128 a step, and a lost target is
        // remembered for one second, or 64 steps.
        Tune({{F::StepAccelY, 0.5f}, {F::StepAccelX, 2.0f}, {F::LastTargetTime, 1.0f}});
        // Records each gear event as a pair. As the tests show, the first number is the new gear
        // and the second is 3 for any gear ahead, 0 in neutral and -1 astern.
        Dispatcher::Subscribe(EventId::GearSwitched, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  const auto* gear = dynamic_cast<const EventInfo_II*>(info);
                                  gears.emplace_back(gear->int1, gear->int2);
                              }), 3);
        Dispatcher::Subscribe(EventId::CanUseWeapon, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  canUse.push_back(dynamic_cast<const EventInfo_B*>(info)->bool1);
                              }), 3);
    }
    // Replaces the whole collection instead of merging into it, so a test that tunes again must
    // repeat each value it still needs, as the lost-target test does with LastTargetTime.
    // ReadTuning has to follow, so that the ship takes up the new collection.
    void Tune(std::vector<std::pair<F, float>> floats) {
        ship->vehicleSettings.variablesCD = ShipValues(std::move(floats));
        ship->ReadTuning();
    }
    // Runs n movement steps with the helm as it stands; 64 of them make one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) ship->MovePlayer();
    }
    // Holds the throttle input for a single step and then lets go. The release is first seen by
    // the next step, yet presses made back to back still shift one gear each.
    void Press(float y) {
        ship->y = y;
        ship->MovePlayer();
        ship->y = 0.0f;
    }

    // A member, so it is constructed before the fixture's constructor body sets the vehicle up.
    kr_test::VehicleLinksFake links;
    HelmShip* ship = nullptr;
    engine::Transform* turret = nullptr;
    std::vector<std::pair<int, int>> gears;
    std::vector<bool> canUse;
};

// Four presses from neutral give gears 1, 2, 3 and then no change; five presses down from 3 give
// 2, 1, 0, -1 and then no change. A press at either end must raise no event, or listeners would be
// told of a shift that did not happen.
TEST_F(ShipHelmTest, ShiftsStopAtTheTopAndLowestGearWithoutAnEvent) {
    ASSERT_FLOAT_EQ(ship->MaxSpeed(), 8.0f);
    for (int i = 0; i < 4; ++i) Press(1.0f);
    EXPECT_EQ(ship->CurrentGear(), 3);
    EXPECT_EQ(gears, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}})) << "the fourth upshift changed nothing";
    gears.clear();
    for (int i = 0; i < 5; ++i) Press(-1.0f);
    EXPECT_EQ(ship->CurrentGear(), -1);
    EXPECT_EQ(gears, (std::vector<std::pair<int, int>>{{2, 3}, {1, 3}, {0, 0}, {-1, -1}}));
}

TEST_F(ShipHelmTest, AShipUnderWayIsActiveAndOneLyingStillIsNot) {
    Press(1.0f);  // ahead, and then the helm is left alone
    Steps(64);
    // Any value above 0 will do: the next step must bring it back to 0 although the helm input is
    // 0, because the ship is in gear.
    ship->inactivityTime = 50.0f;
    Steps(1);
    EXPECT_EQ(ship->inactivityTime, 0.0f) << "sailing in gear";
    for (int i = 0; i < 2; ++i) Press(-1.0f);  // through neutral to astern, and back to neutral
    Press(1.0f);
    // In neutral the throttle falls by 1/128 a step, so even a full throttle of 1 is gone after
    // 128 steps. 200 steps leave a margin, and the assertion after them confirms the rest.
    Steps(200);
    ASSERT_EQ(ship->AccelerationY(), 0.0f);
    ship->inactivityTime = 50.0f;
    Steps(1);
    EXPECT_EQ(ship->inactivityTime, 50.0f) << "at rest in neutral";
}

// The throttle follows from the body's forward speed over the top speed, which is why setting a
// velocity is enough to choose it: 4 / 8 = 0.5. One neutral step then takes off 1/128 and leaves
// 0.4921875.
TEST_F(ShipHelmTest, NeutralDecaysAtItsRateAndAsternFromAheadIsThreeTimesAsFast) {
    ship->rb->SetVelocity({0.0f, 0.0f, 4.0f});  // half ahead
    ship->MovePlayer();
    EXPECT_FLOAT_EQ(ship->AccelerationY(), 0.5f - 0.5f * kStep) << "neutral: no tripling, no least step";
    // With the step already taken this makes 64, and 64 / 128 is exactly the 0.5 the ship started
    // with. The further ten steps show that the decay does not run through 0 into negative
    // throttle.
    Steps(63);
    EXPECT_FLOAT_EQ(ship->AccelerationY(), 0.0f);
    Steps(10);
    EXPECT_FLOAT_EQ(ship->AccelerationY(), 0.0f) << "it stops at 0";
    EXPECT_EQ(ship->rb->velocity().z, 0.0f) << "at rest the forward speed is exactly 0";

    ship->rb->SetVelocity({0.0f, 0.0f, 4.0f});
    // The gear goes to -1 while the throttle is +0.5, so the signs differ and the rate is tripled:
    // 0.5 - 3/128 = 0.4765625.
    Press(-1.0f);  // astern while going ahead
    EXPECT_FLOAT_EQ(ship->AccelerationY(), 0.5f - 3.0f * 0.5f * kStep);
    // The ship is still in gear -1 and now moves astern as well: -2 / 8 = -0.25. The signs agree,
    // so one step adds the plain 1/128 and gives -0.2578125.
    ship->rb->SetVelocity({0.0f, 0.0f, -2.0f});
    ship->MovePlayer();
    EXPECT_FLOAT_EQ(ship->AccelerationY(), -0.25f - 0.5f * kStep) << "with the signs alike the rate is plain";
}

TEST_F(ShipHelmTest, AReleasedRudderCentresInTwoOverItsRateAndNeverSwingsPast) {
    ship->x = 1.0f;
    // 40 steps, or 0.625 s, are enough to put the rudder hard over, and the value stays at 1 from
    // then on.
    Steps(40);
    EXPECT_FLOAT_EQ(ship->AccelerationX(), 1.0f);
    ship->x = 0.0f;
    // After 63 of the 64 steps the rudder must still be off centre; the 64th completes the second
    // and lands on 0. The ten steps that follow would show any swing to the other side.
    Steps(63);
    EXPECT_GT(ship->AccelerationX(), 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(ship->AccelerationX(), 0.0f) << "2 / StepAccelX = 1 s";
    Steps(10);
    EXPECT_FLOAT_EQ(ship->AccelerationX(), 0.0f);
}

TEST_F(ShipHelmTest, PointingAsternTheOwnShipMayNotFire) {
    struct Row {
        float yaw;
        bool may;
    };
    // The pairs 140 and 150, and 214.9 and 216, bracket the two edges of the arc astern. The
    // repeated 150 checks that an unchanged answer raises no second event, so five rows give four
    // notices.
    for (const Row row : {Row{150.0f, false}, Row{150.0f, false}, Row{140.0f, true}, Row{214.9f, false}, Row{216.0f, true}}) {
        turret->SetLocalEulerAngles({0.0f, row.yaw, 0.0f});
        ship->RotationShipTurrets();
        EXPECT_EQ(ship->CanUsePrimaryFire(), row.may) << row.yaw;
    }
    EXPECT_EQ(canUse, (std::vector<bool>{false, true, false, true})) << "each change told once";
    // The last row left the turret at 216, where firing is allowed, so the remaining aim error
    // alone decides here. An error of exactly 2 is already too much, while -1.9 is near enough.
    ship->deltaRotationShipTurrets = 2.0f;
    EXPECT_FALSE(ship->IsReadyShoot());
    ship->deltaRotationShipTurrets = -1.9f;
    EXPECT_TRUE(ship->IsReadyShoot());
}

TEST_F(ShipHelmTest, ALostTargetIsAimedAtForItsTimeButTheCannonLevelsAtOnce) {
    engine::Transform* cannon = engine::GameObject::Create("Cannon")->transform();
    cannon->SetParent(turret, false);
    ship->vehicleSettings.Set(InnerTransformEnum::ShipCannon, cannon);
    // A rate of 64 over a step of 1/64 s comes to 1, so a single call carries the turret the whole
    // way to its target.
    Tune({{F::LastTargetTime, 1.0f}, {F::ShipTurretSpeedRotation, 64.0f}, {F::RatioDeltaRotationShipTurrets, 64.0f}});
    kr_test::TestVehicle* enemy = Spawn(peer->Actor(), 0, "", peer->Actor());
    // Seen from the origin the target lies at a yaw of 90 degrees and about 26.6 degrees up.
    // Upward pitch is negative, and DeltaAngle turns an angle read as about 333 into about -27, so
    // it can be compared with -20.
    enemy->transform()->SetPosition({100.0f, 50.0f, 0.0f});
    ship->SetTarget(enemy);
    ship->RotationShipTurrets();
    EXPECT_NEAR(turret->eulerAngles().y, 90.0f, 1e-3f) << "the turret turned to the target";
    EXPECT_LT(engine::Mathf::DeltaAngle(0.0f, cannon->eulerAngles().x), -20.0f) << "the cannon pitched up to it";
    ship->SetTarget(nullptr);
    // No frame runs here, so the time since the loss is counted by the calls themselves: 60 / 64 =
    // 0.94 s, just short of the one second tuned. Over that time the turret keeps its bearing
    // while the cannon is already level.
    for (int i = 0; i < 60; ++i) ship->RotationShipTurrets();
    EXPECT_EQ(ship->LastTarget(), enemy) << "0.94 s after losing it";
    EXPECT_NEAR(ship->NewRot().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, cannon->eulerAngles().x), 0.0f, 1e-3f);
    // Five more calls make 65 / 64 = 1.02 s, past the tuned second, and the target is let go.
    for (int i = 0; i < 5; ++i) ship->RotationShipTurrets();
    EXPECT_EQ(ship->LastTarget(), nullptr);
}

// Without a target the self-aiming turret follows the look point that the player's turret
// carries, and a target it marks once the aim has settled.
TEST_F(ShipHelmTest, WithoutATargetTheMainTurretFollowsThePlayersTurret) {
    // A rate of 8 gives 1/8 a step, so the turret needs several calls and the not-ready state can
    // be seen after the first.
    Tune({{F::ShipTurretSpeedRotation, 8.0f}, {F::RatioDeltaRotationShipTurrets, 8.0f}});
    engine::Transform* own = engine::GameObject::Create("Turret")->transform();
    own->SetParent(ship->transform(), false);
    engine::Transform* look = engine::GameObject::Create("LookPoint")->transform();
    // The look point hangs under the player's turret and not under the self-aiming one. Otherwise
    // it would turn along with the turret that follows it, and the aim would never settle.
    look->SetParent(own, false);
    ship->vehicleSettings.Set(InnerTransformEnum::LookPoint, look);
    own->SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
    ship->RotationShipTurrets();
    EXPECT_FALSE(ship->IsReadyShoot()) << "the main turret is still 60 degrees off";
    for (int i = 0; i < 64; ++i) ship->RotationShipTurrets();
    EXPECT_NEAR(turret->localEulerAngles().y, 60.0f, 0.5f) << "the main turret turned to where the player looks";
    EXPECT_TRUE(ship->IsReadyShoot());
    EXPECT_NEAR(own->localEulerAngles().y, 60.0f, 1e-3f) << "the player's turret is the player's";
}

TEST_F(ShipHelmTest, ARespawnPutsTheShipLevelAtTheWaterLineInNeutral) {
    Press(1.0f);
    ship->m_isInitialized = true;
    // Drops the event of the upshift, so that what is recorded afterwards comes from the respawn.
    gears.clear();
    // Of the pose asked for, the height -3 becomes 0 and the pitch of 10 and roll of 20 are
    // removed; x, z and the heading of 30 are kept. The gear goes back to neutral, and that change
    // is announced.
    ship->Respawn({5.0f, -3.0f, 7.0f}, engine::Quaternion::Euler(10.0f, 30.0f, 20.0f), true);
    EXPECT_EQ(ship->transform()->position(), (engine::Vector3{5.0f, 0.0f, 7.0f}));
    const engine::Vector3 angles = ship->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    EXPECT_EQ(ship->CurrentGear(), 0);
    EXPECT_EQ(gears, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// Counts the shells asked for and hands out one waiting shell; the first `queued` requests find it
// put away in the pool.
class SalvoShells : public VehicleShellServices {
public:
    SalvoShells() { shell = engine::GameObject::Create("Shell")->AddComponent<Shell>(); }
    // Finishes without waiting and returns the same shell at each request, whatever name and pose
    // are asked for. The tests count requests, not shells.
    engine::Task<Shell*> GetShell(const std::string& /*name*/, engine::Vector3 /*position*/, engine::Quaternion) override {
        ++taken;
        co_return shell;
    }
    Shell* TryGetShell(const std::string& /*name*/, engine::Vector3 /*position*/, engine::Quaternion) override {
        // Null tells the ship that no shell is put away, and it must then ask GetShell. With two
        // queued and three shots, two come from here and one from GetShell, so taken ends at 3 and
        // fromQueue at 2.
        if (queued == 0) return nullptr;
        --queued;
        ++taken;
        ++fromQueue;
        return shell;
    }
    Shell* shell = nullptr;
    int taken = 0;
    int queued = 0;
    int fromQueue = 0;
};

class ShipSalvoTest : public kr_test::TankUGBattle {
protected:
    // The ships reach their shells through this link, so it has to be in place before one fires.
    // The destructor clears it because the services object is a member and ends with the fixture;
    // a link left behind would point at a dead object.
    ShipSalvoTest() { UpwardLink<VehicleShellServices>::Install(&shells); }
    ~ShipSalvoTest() override { UpwardLink<VehicleShellServices>::Install(nullptr); }

    // Builds a ship with a salvo of the given count. Actor 0 stands for this client; any other
    // number makes the ship that player's, seen here as a copy.
    ShipController* SpawnShip(std::int32_t actor, float count, bool effectsOnly) {
        auto* object = engine::GameObject::Create("Ship");
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* ship = object->AddComponent<ShipController>();
        // Read as milliseconds, a delay of 100 makes a salvo of four last 0.4 s, which fits the
        // 1.05 s the salvo test steps through.
        ship->vehicleSettings.variablesCD =
            ShipValues({{F::CountShootShell, count}, {F::DelayShootShell, 100.0f}}, {-1.0f, 3.0f}, effectsOnly);
        auto prefabs = std::make_shared<PrefabsCollectionData>();
        // A looping effect does not end by itself, so the flashes can still be counted after the
        // salvo is over.
        prefabs->prefabsArray.push_back({PrefabsCollectionEnum::Shot, kr_test::LoopingEffect()});
        ship->vehicleSettings.prefabsCD = prefabs;
        const std::int32_t owner = actor != 0 ? actor : me;
        // The owner's id goes into the battle payload before the ship is set up from it; the
        // payload is shared, so each spawn writes it anew.
        links.battle.payload.VehicleData->playerId = owner;
        SetUpAsBattle(*ship, owner);
        return ship;
    }

    SalvoShells shells;
};

TEST_F(ShipSalvoTest, ASalvoFiresItsShotsAndWaitsAfterEach) {
    struct Row {
        float count;
        bool effectsOnly;
        int shells, flashes, waits;
        int queued = 0;
    };
    // Tuned to effects only, four shots take one shell but still give four flashes and four waits.
    // A wait follows the last shot too, which is why a single shot also counts one. The last row
    // repeats the first with two shells put away.
    for (const Row row : {Row{3.0f, false, 3, 3, 3}, Row{4.0f, true, 1, 4, 4}, Row{1.0f, false, 1, 1, 1},
                          Row{3.0f, false, 3, 3, 3, 2}}) {
        SCOPED_TRACE(::testing::Message() << row.count << " shots, " << row.queued << " queued");
        ShipController* ship = SpawnShip(0, row.count, row.effectsOnly);
        // The services object outlives the ships of the single rows, so its counters start again
        // for each.
        shells.taken = 0;
        shells.queued = row.queued;
        shells.fromQueue = 0;
        const int flashesBefore = kr_test::EffectsPlaying();
        Weapon* gun = ship->GetWeapon(ShellType::Usual);
        ASSERT_NE(gun, nullptr);
        gun->SetIsReloaded(true);
        ASSERT_TRUE(ship->PrimaryFire());
        // 0.05 s is shorter than the wait between shots, so exactly one shell may have been taken
        // by now. The full second after it lets the rest of the salvo finish.
        Step(0.05);
        EXPECT_EQ(shells.taken, 1) << "the first shot at once";
        Step(1.0);
        EXPECT_EQ(shells.taken, row.shells);
        EXPECT_EQ(kr_test::EffectsPlaying() - flashesBefore, row.flashes);
        EXPECT_EQ(ship->SalvoWaits(), row.waits);
        EXPECT_EQ(shells.fromQueue, row.queued) << "a shell put away is taken before a new one is asked for";
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

TEST_F(ShipSalvoTest, ACopyReplaysOnlyTheSalvoItsOwnerAnnounced) {
    ShipController* mine = SpawnShip(0, 2.0f, false);
    ShipController* theirs = SpawnShip(peer->Actor(), 2.0f, false);
    // Raises the burst event as the peer, with the player and the shell type it claims, and then
    // gives a salvo of two time to run out.
    const auto announce = [&](std::int32_t playerId, std::int32_t shellType) {
        peer->RaiseEvent(1, NetEvent(EventId::StartBurstFire, std::make_shared<EventInfo_II>(playerId, shellType)));
        Step(0.5);
    };
    announce(theirs->data->playerId, 0);
    EXPECT_EQ(shells.taken, 2) << "the owner's salvo is shown on its copy";
    shells.taken = 0;
    // The sender is the peer but the id is this client's own ship. The copy must check who sent
    // the event and not trust the id in it, or one client could make another's ship fire.
    announce(mine->data->playerId, 0);
    EXPECT_EQ(shells.taken, 0) << "the peer does not own this client's ship";
    // A shell type outside the known ones ends in a warning and takes no shell.
    announce(theirs->data->playerId, 99);
    EXPECT_EQ(shells.taken, 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "unknown shell type 99"));
}

}  // namespace
