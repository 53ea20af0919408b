/*
 * Drives one tank's sound controller with locally sent events and checks which of its sources play
 * afterwards. The test class builds the player's own vehicle first and then joins it to the
 * battle; a test sends engine or turn states, lets time pass so that fades can run, and reads the
 * controller's audio wrappers. Engine state and turn state act together on the track sound, so the
 * order in which the two are sent matters. Time is simulated by running frames, and the state left
 * by one step carries over into the next.
 */
#include "src/fx/audio/sound_controller_tank_lk.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "src/core/dispatcher.h"
#include "tests/fx/audio/vehicle_sound_fixture.h"

namespace {

class SoundControllerTankLKTest : public kr_test::VehicleSoundTest {
protected:
    SoundControllerTankLKTest() {
        // MakeVehicle copies `clips` into the vehicle, so the two longer clips have to be set
        // before it is called. The fixture's own clips last 2 s, less than two of the 1.5 s steps
        // below.
        clips.accelerationSound = Clip("acceleration", 10.0f);
        clips.reverseSound = Clip("reverse", 10.0f);
        tank = MakeVehicle<SoundControllerTankLK>(1, true);
        SendI(EventId::TankJoinedBattle, 1);
    }
    void Engine(EngineState state) { SendII(EventId::EngineStateChanged, 1, static_cast<std::int32_t>(state)); }
    void Rotation(VehicleRotationState state) {
        SendII(EventId::VehicleRotationStateChanged, 1, static_cast<std::int32_t>(state));
    }
    // Idle, acceleration, tracks, reverse.
    std::array<bool, 4> Playing() const {
        return {tank->idleAudio->IsPlaying(), tank->accelerationAudio->IsPlaying(), tank->caterpillarAudio->IsPlaying(),
                tank->reverseAudio->IsPlaying()};
    }

    SoundControllerTankLK* tank = nullptr;
};

TEST_F(SoundControllerTankLKTest, EngineStatesSwitchTheSources) {
    // The rows run in order on one tank, so a row's expectation depends on those before it. None,
    // for example, leaves acceleration and reverse playing only because ReverseMovement came just
    // before. The 1.5 s wait outlasts a fade: a track sound that is still fading after 0.5 s in
    // the turning test is silent after 1.5 s.
    const struct {
        EngineState state;
        std::array<bool, 4> playing;  // idle, acceleration, tracks, reverse, 1.5 s after the state
    } steps[] = {
        {EngineState::Idle, {true, false, false, false}},
        {EngineState::ForwardAcceleration, {false, true, false, false}},
        {EngineState::Movement, {false, true, true, false}},
        // The tracks keep on while the turn state has never been idle.
        {EngineState::ForwardBrake, {true, false, true, false}},
        {EngineState::BackwardAcceleration, {false, true, false, false}},
        {EngineState::ReverseMovement, {false, true, false, true}},
        {EngineState::None, {false, true, false, true}},
        {EngineState::ForwardAcceleration, {false, true, false, false}},
    };
    for (const auto& step : steps) {
        Engine(step.state);
        For(1.5f);
        EXPECT_EQ(Playing(), step.playing) << EnumNames::Name(step.state);
    }
    EXPECT_EQ(tank->currentEngineState, EngineState::ForwardAcceleration);
}

TEST_F(SoundControllerTankLKTest, AcceleratingRestartsTheAccelerationSound) {
    Engine(EngineState::ForwardAcceleration);
    For(1.0f);
    const float playedFor = tank->accelerationAudio->source->time();
    Engine(EngineState::BackwardAcceleration);
    // No frame runs between the event and this reading, so the restart has to happen while the
    // event is handled. `playedFor` is about 1 s and the restarted sound must be below it.
    EXPECT_LT(tank->accelerationAudio->source->time(), playedFor);
    EXPECT_TRUE(tank->accelerationAudio->IsPlaying());
}

TEST_F(SoundControllerTankLKTest, TracksStayWhileTurningAtIdleAndFadeWhenTheTurnEnds) {
    Engine(EngineState::Movement);
    Frames(2);
    EXPECT_FLOAT_EQ(tank->caterpillarAudio->Volume(), 1.0f);
    // The turn has to be under way before the engine goes idle; the turn alone then holds the
    // tracks, well past the length of a fade.
    Rotation(VehicleRotationState::Right);
    Engine(EngineState::Idle);
    For(1.5f);
    EXPECT_TRUE(tank->caterpillarAudio->IsPlaying());

    Rotation(VehicleRotationState::Idle);
    For(0.5f);
    EXPECT_TRUE(tank->caterpillarAudio->IsStopping());
    // Turning on the spot again takes the fading tracks back up.
    Rotation(VehicleRotationState::Left);
    // Checking after each single frame catches even a one-frame gap between the fade and the
    // resumed sound. Ten frames must also be enough to bring the volume back to 1.
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        ASSERT_TRUE(tank->caterpillarAudio->IsPlaying()) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(tank->caterpillarAudio->Volume(), 1.0f);

    Rotation(VehicleRotationState::Idle);
    For(1.5f);
    EXPECT_FALSE(tank->caterpillarAudio->IsPlaying());
}

TEST_F(SoundControllerTankLKTest, TrackPitchFollowsTheTurningRate) {
    VehicleOf(*tank).xAxisAcceleration = -0.5f;
    Frames(1);
    // A turn rate of -0.5 gives 1.05 and not a value below 1, so turning to the negative side does
    // not lower the pitch. The reverse source follows the same rate as the tracks.
    EXPECT_FLOAT_EQ(tank->caterpillarAudio->Pitch(), 1.05f);
    EXPECT_FLOAT_EQ(tank->reverseAudio->Pitch(), 1.05f);
}

TEST_F(SoundControllerTankLKTest, TurretAndKill) {
    SendI(EventId::StartTurretRotation, 1);
    EXPECT_TRUE(tank->turretAudio->IsPlaying());
    SendI(EventId::StopTurretRotation, 1);
    EXPECT_FALSE(tank->turretAudio->IsPlaying());

    Engine(EngineState::Idle);
    SendI(EventId::StartTurretRotation, 1);
    // A kill naming another victim must leave this tank sounding. The turret was started again
    // above so that the tank's own kill has more than the idle sound to stop.
    Killed(2);
    EXPECT_TRUE(tank->idleAudio->IsPlaying());
    Killed(1);
    for (const auto& wrapper : tank->audioWrappers) EXPECT_FALSE(wrapper->IsPlaying());
}

TEST_F(SoundControllerTankLKTest, EventsWithoutTheirPayloadChangeNothing) {
    Engine(EngineState::Idle);
    for (EventId id : {EventId::EngineStateChanged, EventId::VehicleRotationStateChanged, EventId::TankKilled,
                       EventId::WeaponReloaded, EventId::StartTurretRotation}) {
        // Only the id is passed, so a handler that read its payload unchecked would crash here
        // instead of leaving the idle state in place.
        Dispatcher::SendLocalEvent(id);
    }
    EXPECT_TRUE(tank->idleAudio->IsPlaying());
    EXPECT_EQ(tank->currentEngineState, EngineState::Idle);
}

TEST_F(SoundControllerTankLKTest, OtherTanksGetNoSources) {
    SoundControllerTankLK* other = MakeVehicle<SoundControllerTankLK>(2, false);
    SendI(EventId::TankJoinedBattle, 2);
    // Joining with its own id is not enough: a vehicle that is not the player's stays without
    // sources. The reload below is still heard exactly once although two controllers are alive.
    EXPECT_FALSE(other->isAudioSourcesSet);
    SendI(EventId::WeaponReloaded, 0);
    EXPECT_EQ(PlayingInDispatcher(clips.reloadingSound), 1);
}

}  // namespace
