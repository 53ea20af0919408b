// The Lokmara tank: smoothed throttle and steering with their rates, the zoomed yaw cap, the
// climbing loss, the reset on respawn, the skid marks by graphics level and the copy's replayed shot.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/scenery/skidmarks_point.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/tanks/tank_controller_lk.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Throttle and steering come from fields, so each physics step sees exactly the input a test
// chose.
class TestTankLK : public TankControllerLK {
public:
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }

    float x = 0.0f;
    float y = 0.0f;
};

// The graphics level is the settings page's to choose.
struct GraphicsChoice : Settings {
    // Deriving from `Settings` lets this function set the level. It is static, as is the level, so
    // no object is made.
    static void Choose(::GraphicsLevel level) { graphicsLevel = level; }
};

// Stands in for the battle camera through `UpwardLink` and always reports a zoomed view.
class Zoomed : public BattleCameraState {
public:
    bool IsZoomed() const override { return true; }
};

class TankControllerLKTest : public kr_test::VehicleTest {
protected:
    TankControllerLKTest() {
        // The title is chosen before the tank exists, because the speed ratio used by `MaxSpeed`
        // depends on it.
        GameData::SetCurrentGame(Game::Lokmara);
        Join(false);
        auto* object = engine::GameObject::Create("TankLK");
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        tank = object->AddComponent<TestTankLK>();
        SetUpPlayerVehicle(*tank, net::Network::LocalPlayer().ActorNumber);
        tank->rb = object->GetComponent<physics::Rigidbody>();
        tank->data->speed = 400.0f;  // MaxSpeed 40 with the title's ratio 10
    }
    // A failed ASSERT leaves the test body early, before its own uninstall, and the link would go
    // on pointing at a destroyed local camera.
    ~TankControllerLKTest() override { UpwardLink<BattleCameraState>::Install(nullptr); }

    // The smoothed value after each of `steps` physics steps towards the inputs.
    std::vector<float> Steps(int steps, bool steering) {
        std::vector<float> values;
        for (int i = 0; i < steps; ++i) {
            // Called directly, so each pass is one physics step of 0.02 s and no other vehicle
            // update runs in between.
            tank->MovePlayer();
            values.push_back(steering ? tank->xAxisAcceleration : tank->yAxisAcceleration);
        }
        return values;
    }

    kr_test::VehicleLinksFake links;
    TestTankLK* tank = nullptr;
};

TEST_F(TankControllerLKTest, TheThrottleRisesInAboutTwoThirdsOfASecondAndEasesOffSlower) {
    tank->y = 1.0f;
    // A step adds 1.5 * 0.02 = 0.03, so 33 steps reach 0.99 and the 34th is the first to arrive at
    // 1.
    const std::vector<float> rising = Steps(34, false);
    EXPECT_NEAR(rising[0], 0.03f, 1e-5f);  // 1.5 a second
    EXPECT_LT(rising[32], 1.0f);
    EXPECT_FLOAT_EQ(rising[33], 1.0f) << "full after 0.68 s";
    tank->y = 0.0f;
    // Releasing the throttle takes off 0.675 * 0.02 = 0.0135 a step, less than half the rate of
    // the rise.
    EXPECT_NEAR(Steps(1, false)[0], 1.0f - 0.0135f, 1e-5f);  // 0.675 a second
}

TEST_F(TankControllerLKTest, ReversingCrossesZeroFiveTimesFasterThenFollowsAtTheNormalRate) {
    // Starting at full throttle makes the opposite input a reversal from the first step.
    tank->yAxisAcceleration = 1.0f;
    tank->y = -1.0f;
    const std::vector<float> values = Steps(8, false);
    // A fast step is 7.5 * 0.02 = 0.15, so six of them lead from 1 to 0.1.
    EXPECT_NEAR(values[0], 0.85f, 1e-5f);  // 7.5 a second
    EXPECT_NEAR(values[5], 0.1f, 1e-5f);
    // The step that crosses zero is taken whole at the fast rate, 0.1 - 0.15 = -0.05; the next one
    // is a normal 0.03.
    EXPECT_NEAR(values[6], -0.05f, 1e-5f);
    EXPECT_NEAR(values[7], -0.08f, 1e-5f) << "1.5 a second once below zero";
}

TEST_F(TankControllerLKTest, SteeringEasesInAtFourOutAtFourPointEightAndReversesAtTwenty) {
    tank->x = 1.0f;
    // The three rates over 0.02 s give steps of 0.08, 0.096 and 0.4. The smoothed value is set by
    // hand before the later two, so each case starts from 0.5.
    EXPECT_NEAR(Steps(1, true)[0], 0.08f, 1e-5f);
    tank->xAxisAcceleration = 0.5f;
    tank->x = 0.0f;
    EXPECT_NEAR(Steps(1, true)[0], 0.5f - 0.096f, 1e-5f);
    tank->xAxisAcceleration = 0.5f;
    tank->x = -1.0f;
    EXPECT_NEAR(Steps(1, true)[0], 0.1f, 1e-5f);
}

TEST_F(TankControllerLKTest, TheZoomedYawNeverExceedsTwentyTimesTheSmoothedSteering) {
    Zoomed zoomed;
    UpwardLink<BattleCameraState>::Install(&zoomed);
    // The smoothed value already equals the input, so the step leaves it at 0.5 and the cap is 20
    // * 0.5 = 10.
    tank->xAxisAcceleration = 0.5f;
    tank->x = 0.5f;
    tank->MovePlayer();
    // If the unzoomed maximum were 20 or less the cap would change nothing, and the check below
    // would prove little.
    ASSERT_GT(tank->MaxSpeed() * tank->rotationSpeedQualifier, 20.0f);
    EXPECT_FLOAT_EQ(tank->curMaxRotationSpeed, 10.0f);
    // With no camera installed the same step uses the full maximum, scaled by the steering of 0.5.
    UpwardLink<BattleCameraState>::Install(nullptr);
    tank->MovePlayer();
    EXPECT_FLOAT_EQ(tank->curMaxRotationSpeed, tank->MaxSpeed() * tank->rotationSpeedQualifier * 0.5f);
}

TEST_F(TankControllerLKTest, AClimbCostsUpToHalfOfTheUpwardSpeedAndADescentNothing) {
    tank->yAxisAcceleration = 1.0f;
    tank->y = 1.0f;
    const float speed = tank->MaxSpeed();
    // A negative pitch raises the nose. At a speed of 40 the climb has an upward part of 28.28 and
    // keeps 1.5 - 0.7071 = 0.7929 of it, about 22.43; the descent keeps all of its -28.28.
    for (const float pitch : {-45.0f, 45.0f}) {
        tank->transform()->SetRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
        // The tank already moves at top speed along its nose with full throttle, so the change in
        // the upward part is the climbing loss.
        tank->rb->SetVelocity(tank->transform()->forward() * speed);
        tank->MovePlayer();
        const float upward = -std::sin(pitch * 0.017453292f) * speed;
        const float kept = upward > 0.0f ? 1.5f - std::cos(45.0f * 0.017453292f) : 1.0f;
        EXPECT_NEAR(tank->rb->velocity().y, upward * kept, 1e-3f) << pitch;
    }
}

TEST_F(TankControllerLKTest, ARespawnStartsBothSmoothedInputsFromZero) {
    // One value is positive and one negative, so the reset is checked from both sides of zero.
    tank->xAxisAcceleration = 0.7f;
    tank->yAxisAcceleration = -0.4f;
    tank->Respawn({0.0f, 1.0f, 0.0f}, engine::Quaternion::identity(), true);
    EXPECT_FLOAT_EQ(tank->xAxisAcceleration, 0.0f);
    EXPECT_FLOAT_EQ(tank->yAxisAcceleration, 0.0f);
}

TEST_F(TankControllerLKTest, SkidMarksAreCutOnceWhileStandingAndNeverTouchedAtLowLevels) {
    auto* object = engine::GameObject::Create("Skid");
    object->transform()->SetParent(tank->transform(), false);
    auto* point = object->AddComponent<SkidmarksPoint>();
    tank->skidmarkPoints.emplace_back(point);
    for (const GraphicsLevel level : {GraphicsLevel::lowQuality, GraphicsLevel::mediumQuality}) {
        GraphicsChoice::Choose(level);
        // A value put in by the test: it survives only if `UpdateSkidmarks` leaves the point
        // alone.
        point->lastSkidmarkId = 5;
        tank->UpdateSkidmarks();
        EXPECT_EQ(point->lastSkidmarkId, 5);
        EXPECT_FALSE(tank->isChoppedSkidmarks);
    }
    GraphicsChoice::Choose(GraphicsLevel::normalQuality);
    // `curSpeed` has not been set yet, so the tank counts as standing and the marks are cut.
    tank->UpdateSkidmarks();
    EXPECT_EQ(point->lastSkidmarkId, SkidmarksPoint::DEFAULT_SKIDMARK_ID);
    EXPECT_TRUE(tank->isChoppedSkidmarks);
    // Put back by hand, to show that a second update while standing does not cut again.
    point->lastSkidmarkId = 5;
    tank->UpdateSkidmarks();
    EXPECT_EQ(point->lastSkidmarkId, 5) << "cut once while standing";
    // Moving clears the standing flag, but the point touches no ground, so its mark is cut for
    // that reason instead.
    tank->curSpeed = 3.0f;
    tank->UpdateSkidmarks();
    EXPECT_FALSE(tank->isChoppedSkidmarks);
    EXPECT_EQ(point->lastSkidmarkId, SkidmarksPoint::DEFAULT_SKIDMARK_ID) << "no ground contact: cut";
}

}  // namespace

namespace {

// Sets the tank up through the battle's own path, where the fake services supply the vehicle
// record.
class TankLKBattleTest : public kr_test::TankUGBattle {
protected:
    // A Lokmara tank of `actor` set up as the battle would.
    TankControllerLK* SpawnLK(std::int32_t actor) {
        GameData::SetCurrentGame(Game::Lokmara);
        auto* object = engine::GameObject::Create("TankLK");
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* tank = object->AddComponent<TankControllerLK>();
        // Written before the setup, because the fake copies this record when the instantiation
        // data brings none of its own.
        links.battle.payload.VehicleData->playerId = actor;
        SetUpAsBattle(*tank, actor);
        return tank;
    }
};

TEST_F(TankLKBattleTest, TheOwnersShotIsReplayedByItsCopyAboveTheLowestGraphicsLevel) {
    TankControllerLK* copy = SpawnLK(peer->Actor());
    Weapon* gun = copy->GetWeapon(ShellType::Usual);
    ASSERT_NE(gun, nullptr);
    for (const auto& [level, replayed] : {std::pair{GraphicsLevel::lowQuality, false},
                                          std::pair{GraphicsLevel::mediumQuality, true}}) {
        GraphicsChoice::Choose(level);
        // Loaded again for each level, so a gun that is no longer reloaded afterwards means this
        // pass replayed the shot.
        gun->SetIsReloaded(true);
        // The event comes from the tank's owner, so this client handles it on a copy and not on
        // its own vehicle.
        peer->RaiseEvent(1, NetEvent(EventId::StartBurstFire, std::make_shared<EventInfo_II>(peer->Actor(), 0)));
        Step(0.04);
        EXPECT_EQ(!gun->IsReloaded(), replayed) << static_cast<int>(level);
    }
}

}  // namespace
