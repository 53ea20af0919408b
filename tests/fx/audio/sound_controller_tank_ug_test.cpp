/*
 * Checks a controller that bends the pitch of an engine sound frame by frame and answers turret,
 * kill, respawn and reload events. The tests write speed and throttle straight into the fake
 * vehicle, run frames and read the pitch from the fake engine sound beside the controller. The
 * vehicle stands at (1, 0, 0), which later tells its sounds from those of other tanks. One test
 * feeds a serialized event through the network entry of the bus; the other events are sent
 * locally.
 */
#include "src/fx/audio/sound_controller_tank_ug.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "tests/fx/audio/vehicle_sound_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using kr_test::FakeEngineSound;

class SoundControllerTankUGTest : public kr_test::VehicleSoundTest {
protected:
    SoundControllerTankUGTest() {
        tank = MakeVehicle<SoundControllerTankUG>(1, true, {1, 0, 0});
        // A flat curve of 1 keeps the curve out of the pitch values expected below. It is set
        // before the join event and before any frame runs.
        tank->enginePitch = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        SendI(EventId::TankJoinedBattle, 1);
    }
    FakeEngineSound& Engine() const { return *tank->GetComponent<FakeEngineSound>(); }

    SoundControllerTankUG* tank = nullptr;
};

TEST_F(SoundControllerTankUGTest, ReleasedThrottleStepsThePitchTowardsTheIdlePitchBySpeed) {
    VehicleOf(*tank).speedKmH = -5.0f;  // half of the maximum 10, backwards
    Frames(1);
    // The pitch moves by at most 0.12 a frame, here from 1 to 0.88. A second full step would give
    // 0.76, below the target of 0.8505, so it stops on the target instead. The speed ratio ignores
    // direction: -5 of 10 counts as 0.5.
    EXPECT_FLOAT_EQ(Engine().pitch, 0.88f);
    Frames(1);
    // 0.7 x 1.35 x (0.4 to 1.4 at 0.5).
    EXPECT_FLOAT_EQ(Engine().pitch, 0.7f * 1.35f * 0.9f);
    EXPECT_FLOAT_EQ(tank->carSpeedQ, 0.5f);

    VehicleOf(*tank).yAxis = 1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Engine().pitch, 0.7f * 1.35f * 0.9f + 0.12f);
    // From 0.9705 the pitch needs four more steps to reach 1.4, so the remaining frames show that
    // it holds there. The target follows the size of the throttle and not its sign: 1 gives 1.4,
    // and -0.5 gives 1.2.
    Frames(10);
    EXPECT_FLOAT_EQ(Engine().pitch, 1.4f);
    VehicleOf(*tank).yAxis = -0.5f;
    Frames(10);
    EXPECT_FLOAT_EQ(Engine().pitch, 1.2f);
}

TEST_F(SoundControllerTankUGTest, NoMaximumSpeedGivesRatioZero) {
    // Dividing 3 by a maximum of 0 would give infinity, which would then spread into the pitch;
    // the ratio has to be 0 instead.
    VehicleOf(*tank).maxSpeed = 0.0f;
    VehicleOf(*tank).speedKmH = 3.0f;
    Frames(1);
    EXPECT_EQ(tank->carSpeedQ, 0.0f);
    EXPECT_FALSE(std::isnan(Engine().pitch));
}

TEST_F(SoundControllerTankUGTest, KillSilencesEverythingAndRespawnStartsTheEngine) {
    SendI(EventId::StartTurretRotation, 1);
    EXPECT_TRUE(tank->turretAudio->IsPlaying());
    Killed(1);
    EXPECT_FALSE(tank->turretAudio->IsPlaying());
    EXPECT_FALSE(Engine().playing);
    // A respawn of player 2 must leave this tank's engine silent; only its own id starts it.
    SendI(EventId::TankRespawned, 2);
    EXPECT_FALSE(Engine().playing);
    SendI(EventId::TankRespawned, 1);
    EXPECT_TRUE(Engine().playing);
}

// A respawn travels as the vehicle's remote call, never as the bus event, even from its owner.
TEST_F(SoundControllerTankUGTest, APeersRespawnEventNeverStartsTheEngine) {
    // The engine has to be silent beforehand, or a wrongly accepted respawn could not be noticed.
    Killed(1);
    const auto fromPeer = [](std::int32_t sender) {
        net::CustomValue custom;
        custom.code = Dispatcher::NetEventAdapter::TYPE_CODE;
        // The id and the payload are packed into bytes and wrapped under the adapter's type code,
        // so the event takes the receiving path of the bus. The payload names player 1 in both
        // calls; only the sender differs, a stranger first and then the tank's owner.
        custom.bytes = Dispatcher::NetEventAdapter::SerializeAdapter(
            {static_cast<std::int32_t>(EventId::TankRespawned), std::make_shared<EventInfo_I>(1)});
        Dispatcher::OnNetEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(custom)), sender);
    };
    fromPeer(5);
    fromPeer(1);
    EXPECT_FALSE(Engine().playing);
}

TEST_F(SoundControllerTankUGTest, OtherTanksAnswerTheirOwnTurretButNotTheOwnReload) {
    SoundControllerTankUG* others[] = {MakeVehicle<SoundControllerTankUG>(2, false, {2, 0, 0}),
                                       MakeVehicle<SoundControllerTankUG>(3, false, {3, 0, 0}),
                                       MakeVehicle<SoundControllerTankUG>(4, false, {4, 0, 0})};
    for (std::int32_t id = 2; id <= 4; ++id) SendI(EventId::TankJoinedBattle, id);
    SendI(EventId::StartTurretRotation, 3);
    EXPECT_TRUE(others[1]->turretAudio->IsPlaying());
    EXPECT_FALSE(others[0]->turretAudio->IsPlaying());

    SendI(EventId::WeaponReloaded, 1);  // a missile, not the gun
    EXPECT_EQ(PlayingInDispatcher(clips.reloadingSound), 0);
    SendI(EventId::WeaponReloaded, 0);
    ASSERT_EQ(PlayingInDispatcher(clips.reloadingSound), 1);
    // All four controllers hear the reload and share the same clip, so the position shows which
    // one answered: (1, 0, 0) is the player's tank, the others stand at x = 2, 3 and 4.
    for (const auto& insert : audioDispatcher->audioSourceInserts) {
        if (!insert->IsPlaying()) continue;
        EXPECT_TRUE(kr_test::Near(insert->source->transform()->position(), engine::Vector3(1, 0, 0)));
    }
}

TEST_F(SoundControllerTankUGTest, AReadySuperWeaponPlaysItsKindsClipOnce) {
    clips.agsReloadingSound = Clip("ags", 2.0f);
    // The vehicle received its copy of the clips when it was made, so the new clip must be written
    // there as well. Two frames are run so that a clip started again on the second frame would
    // raise the count to 2.
    VehicleOf(*tank).clips.agsReloadingSound = clips.agsReloadingSound;
    VehicleOf(*tank).reloadedSuperWeapon = SuperWeaponType::AGS;
    Frames(2);
    EXPECT_EQ(PlayingInDispatcher(clips.agsReloadingSound), 1);
    EXPECT_FLOAT_EQ(audioDispatcher->audioSourceInserts.front()->source->volume(), 0.75f);
}

}  // namespace
