// The title's lock on a handheld device: 0.5 s on one target, reset by a frame on another, one
// `TargetLockChanged` each way, the turret turn bounded by its speed, the side sector of 3
// degrees, and bots that aim every 0.15 s and never lock.
#include "src/weapons/aiming_controller_ug.h"

#include <cmath>

#include "platform/engine/system_info.h"
#include "src/data/profile_info.h"
#include "tests/weapons/aiming_fixture.h"

namespace {

using LockingStates = AimingControllerUG::LockingStates;

// The base fixture has already built the battle and `owner`, so only what a lock depends on is
// added: a handheld device, the auto-aim setting at 1 and a vehicle that is this client's own.
class AimingControllerUGTest : public kr_test::AimingTest {
protected:
    AimingControllerUGTest() {
        engine::DeviceInfo device = engine::SystemInfo::Current();
        device.deviceType = engine::DeviceType::Handheld;
        engine::SystemInfo::Set(device);
        ProfileInfo::SetAutoAimingType(1);
        owner->data->speed = 20.0f;
        MakeMine(owner);
    }
    // Frames of 1/8 s, each followed by the aim.
    static constexpr float kFrame = 0.125f;
    void Aim(int frames = 1) {
        // Made at the first aim, so a test can place vehicles and change settings before the
        // controller exists; after `aiming.reset()` the next call starts with a fresh one.
        if (!aiming) aiming = std::make_unique<AimingControllerUG>(*owner);
        for (int i = 0; i < frames; ++i) {
            Frames(1, kFrame);
            aiming->Aiming();
        }
    }
    // An enemy `degrees` to the right of the turret's facing, `distance` away, its 0.4 wide body
    // at its position.
    kr_test::AimVehicle* EnemyAt(std::int32_t playerId, float degrees, float distance) {
        const float radians = degrees * 3.14159265f / 180.0f;
        // The angle is taken from +z toward +x. At 2.9 degrees and 50 units x is about 2.53, so
        // the 0.4 wide body spans 2.33 to 2.73 and stays clear of the gun's plane at x = 0.
        const engine::Vector3 at{distance * std::sin(radians), 0, distance * std::cos(radians)};
        kr_test::AimVehicle* enemy = Enemy(playerId, at);
        static_cast<physics::BoxCollider*>(enemy->BoundColliders()[0].Get())->SetSize({0.4f, 2, 2});
        return enemy;
    }
    std::unique_ptr<AimingControllerUG> aiming;
};

TEST_F(AimingControllerUGTest, OneTargetForHalfASecondIsLockedOnceAndItsLossIsToldOnce) {
    kr_test::AimVehicle* enemy = Enemy(2, {0, 0, 20});
    Aim(4);  // the first frame starts the count, three count
    EXPECT_EQ(aiming->LockingState(), LockingStates::Locking);
    EXPECT_TRUE(locks.empty());
    // The fourth counted frame brings 0.375 s to exactly 0.5 s, which is enough to lock.
    Aim(1);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Locked);
    EXPECT_EQ(locks, (std::vector<Aimed>{{2, true}}));
    Aim(3);
    enemy->SetIsAvailable(false);
    Aim(1);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Idle);
    // Three more frames on the locked target added no event, and the loss is sent with target 0
    // instead of the old player id.
    EXPECT_EQ(locks, (std::vector<Aimed>{{2, true}, {0, false}}));
}

TEST_F(AimingControllerUGTest, AFrameOnAnotherTargetResetsTheCount) {
    kr_test::AimVehicle* first = Enemy(2, {0, 0, 20});
    Enemy(3, {0, 0, 40});
    Aim(3);
    // Only the body moves, to behind the other enemy's at z 40, which now stands in the line of
    // fire.
    first->bodyPart->SetPosition({0, 1, 60});
    Aim(1);  // the other target: back to idle
    EXPECT_EQ(aiming->LockingState(), LockingStates::Idle);
    // The count begins again from nothing: one frame starts it and three make 0.375 s. Had the
    // earlier 0.25 s been kept, this would already be a lock.
    Aim(4);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Locking);
    Aim(1);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Locked);
    EXPECT_EQ(aiming->LockedTarget()->data->playerId, 3);
    // The count broken off on player 2 left no event, because no lock had been announced for it.
    EXPECT_EQ(locks, (std::vector<Aimed>{{3, true}}));
}

TEST_F(AimingControllerUGTest, TheLockTurnsTheTurretAtMostByItsSpeedTimesTheFrame) {
    kr_test::AimVehicle* enemy = Enemy(2, {0, 0, 20});
    Aim(5);
    ASSERT_EQ(aiming->LockingState(), LockingStates::Locked);
    const float step = owner->TurretRotationSpeed() * kFrame;
    // With a step of 0 the check against `-step` below would pass without any turn.
    ASSERT_GT(step, 0.0f);
    Aim(1);
    EXPECT_NEAR(aiming->turretRotationAutoaim, 0.0f, 1e-3f);
    // The locked point moves with its vehicle, far to the left.
    enemy->transform()->SetPosition({-40, 0, 20});
    // The point is now about 63 degrees to the left, so the turn is cut to one full step, negative
    // for left.
    Aim(1);
    EXPECT_FLOAT_EQ(aiming->turretRotationAutoaim, -step);
    // About 0.03 degrees to the right, less than a step: the turn covers just the error and does
    // not overshoot.
    enemy->transform()->SetPosition({0.01f, 0, 20});
    Aim(1);
    EXPECT_GT(aiming->turretRotationAutoaim, 0.0f);
    EXPECT_LT(aiming->turretRotationAutoaim, step);
}

TEST_F(AimingControllerUGTest, AnEnemyBesideTheGunsPlaneIsACandidateWithinThreeDegrees) {
    struct Case {
        float degrees;
        bool aimed;
    };
    std::int32_t playerId = 2;
    for (const Case& c : {Case{2.9f, true}, Case{-2.9f, true}, Case{3.0f, false}}) {
        kr_test::AimVehicle* enemy = EnemyAt(playerId, c.degrees, 50);
        aiming.reset();
        Aim(1);
        EXPECT_EQ(aiming->Target() == enemy, c.aimed) << c.degrees;
        // Removed at once, collider and table entry both, so the next case has a single enemy to
        // find.
        engine::Object::DestroyImmediate(enemy->gameObject());
        BattleState::allVehicles.erase(playerId++);
    }
}

TEST_F(AimingControllerUGTest, WithoutTheSettingOrAHandheldDeviceNothingLocks) {
    Enemy(2, {0, 0, 20});
    ProfileInfo::SetAutoAimingType(0);
    Aim(10);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Idle);
    EXPECT_EQ(aiming->turretRotationAutoaim, 0.0f);
    // The setting is back, so only the device can prevent the lock now. The controller was made
    // while the device was still handheld, so the device has to be looked up while aiming, not
    // remembered from construction.
    ProfileInfo::SetAutoAimingType(1);
    engine::DeviceInfo device = engine::SystemInfo::Current();
    device.deviceType = engine::DeviceType::Desktop;
    engine::SystemInfo::Set(device);
    Aim(10);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Idle);
    EXPECT_TRUE(locks.empty());
}

TEST_F(AimingControllerUGTest, TheOwnDeathForgetsTheLockAndAnotherDeathDoesNot) {
    Enemy(2, {0, 0, 20});
    Aim(5);
    ASSERT_EQ(aiming->LockingState(), LockingStates::Locked);
    // The first number is the player who died: here the enemy dies and the own vehicle is only
    // named second. The next event swaps the two.
    EventInfo_III other(2, owner->data->playerId, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &other);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Locked);
    EventInfo_III own(owner->data->playerId, 2, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &own);
    EXPECT_EQ(aiming->LockingState(), LockingStates::Idle);
}

TEST_F(AimingControllerUGTest, ABotAimsEveryFifteenHundredthsAndNeverLocks) {
    Enemy(2, {0, 0, 20});
    auto* object = engine::GameObject::Create("Bot");
    auto* bot = object->AddComponent<kr_test::AimVehicle>();
    bot->turretPart = Child(*object, "Turret", {0, 1, 0});
    bot->shotPart = Child(*bot->turretPart->gameObject(), "ShotPoint", {0, 1, 0});
    // This bot skips `SetUpPlayerVehicle`, so its data, team, angle and mask are filled in by
    // hand. It shares team 1 with `owner`, which leaves player 2 as the only enemy.
    bot->data = std::make_shared<TankData>();
    bot->data->playerId = 900;
    bot->data->teamId = 1;
    bot->MaxShootAngleCos = 0.5f;
    bot->hitMask = ~0;
    ASSERT_TRUE(bot->IsBot());
    AimingControllerUG botAim(*bot);
    Frames(1, 0.1f);
    botAim.Aiming();
    EXPECT_EQ(botAim.Target(), nullptr);
    // 0.1 s was too early; 0.1 + 0.05 reaches the 0.15 s interval and the bot takes its target.
    Frames(1, 0.05f);
    botAim.Aiming();
    EXPECT_NE(botAim.Target(), nullptr);
    Frames(10);
    for (int i = 0; i < 10; ++i) botAim.Aiming();
    EXPECT_EQ(botAim.LockingState(), LockingStates::Idle);
}

}  // namespace
