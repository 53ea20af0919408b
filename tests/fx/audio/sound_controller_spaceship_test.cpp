/*
 * Checks how SoundControllerSpaceship turns vehicle state, collisions and battle events into
 * sound. The engine and friction loops are wrappers on the ship and are read directly, while the
 * collision sounds are one-shots counted in the dispatcher. The fixture sets up the clips and
 * speeds first, then creates the ship and sends the event that it joined the battle; collisions
 * are delivered by calling the handlers by hand.
 */
#include "src/fx/audio/sound_controller_spaceship.h"

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "tests/fx/audio/vehicle_sound_fixture.h"

namespace {

class SoundControllerSpaceshipTest : public kr_test::VehicleSoundTest {
protected:
    SoundControllerSpaceshipTest() {
        clips.frictionSounds = {Clip("friction", 5.0f)};
        clips.defaultCollisionEnterSounds = {Clip("enter", 1.0f)};
        clips.defaultCollisionExitSounds = {Clip("exit", 1.0f)};
        clips.shipCollisionSounds = {Clip("ship", 1.0f)};
        clips.minEnginePitch = 1.0f;
        clips.maxEnginePitch = 2.0f;
        clips.minEngineVolume = 0.4f;
        clips.maxEngineVolume = 1.0f;
        clips.frictionFadeInSpeed = 2.0f;
        clips.frictionFadeOutSpeed = 4.0f;
        ship = MakeVehicle<SoundControllerSpaceship>(1, true);
        // Layer 9 stands for other vehicles, and a test moves the rock there to get the ship
        // collision sound.
        VehicleOf(*ship).othersLayerMask = 1 << 9;
        // The 1 is the id the ship was made with.
        SendI(EventId::TankJoinedBattle, 1);
        rock = engine::GameObject::Create("Rock")->AddComponent<physics::BoxCollider>();
    }
    // The speed lies along one axis, so it is also the length of the relative velocity.
    physics::Collision Contact(float speed) const {
        physics::Collision collision;
        collision.relativeVelocity = {speed, 0.0f, 0.0f};
        collision.collider = rock;
        return collision;
    }

    SoundControllerSpaceship* ship = nullptr;
    physics::BoxCollider* rock = nullptr;
};

TEST_F(SoundControllerSpaceshipTest, EngineFollowsTheAccelerationProgress) {
    EXPECT_TRUE(ship->engineAudio->IsPlaying());
    VehicleOf(*ship).accelerationProgress = 0.5f;
    Frames(1);
    // Halfway along the ranges, pitch 1 to 2 gives 1.5 and volume 0.4 to 1.0 gives 0.7.
    EXPECT_FLOAT_EQ(ship->engineAudio->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(ship->engineAudio->Volume(), 0.7f);
    VehicleOf(*ship).isAvailable = false;
    VehicleOf(*ship).accelerationProgress = 1.0f;
    Frames(1);
    // A progress of 1 would give 2.0. An unavailable ship no longer follows it and keeps the last
    // pitch.
    EXPECT_FLOAT_EQ(ship->engineAudio->Pitch(), 1.5f);
}

TEST_F(SoundControllerSpaceshipTest, SoftContactPlaysNothingAndItsQuickEndNoExitSound) {
    // 5.9 is too slow to sound, while the 8.0 of the tests below is fast enough.
    ship->OnCollisionEnter(Contact(5.9f));
    EXPECT_FALSE(ship->frictionAudio->IsPlaying());
    EXPECT_EQ(PlayingInDispatcher(clips.defaultCollisionEnterSounds.front()), 0);
    ship->OnCollisionExit(Contact(5.9f));
    EXPECT_EQ(PlayingInDispatcher(clips.defaultCollisionExitSounds.front()), 0);
}

TEST_F(SoundControllerSpaceshipTest, HardContactPlaysItsSoundsAndTheFrictionInBetween) {
    ship->OnCollisionEnter(Contact(8.0f));
    EXPECT_EQ(PlayingInDispatcher(clips.defaultCollisionEnterSounds.front()), 1);
    EXPECT_TRUE(ship->frictionAudio->IsPlaying());
    // The contact lasts a second before it ends. In the soft case above it ends in the same frame,
    // and no exit sound plays.
    For(1.0f);
    ship->OnCollisionExit(Contact(8.0f));
    EXPECT_EQ(PlayingInDispatcher(clips.defaultCollisionExitSounds.front()), 1);

    rock->gameObject()->SetLayer(9);
    ship->OnCollisionEnter(Contact(8.0f));
    EXPECT_EQ(PlayingInDispatcher(clips.shipCollisionSounds.front()), 1);
}

// Fades in at 2 and out at 4 volume per second, as the fixture's clips set them; a contact during
// the fade-out takes the loop up again without restarting it.
TEST_F(SoundControllerSpaceshipTest, FrictionFadesInAndOutAtTheTemplateSpeeds) {
    ship->OnCollisionEnter(Contact(8.0f));
    Frames(2);
    EXPECT_TRUE(ship->frictionAudio->IsPlaying());
    // Two frames of 0.1 s at 2 per second give 0.4. The tolerance allows for one frame's step of
    // 0.2 either way.
    EXPECT_NEAR(ship->frictionAudio->Volume(), 0.4f, 0.21f);
    For(0.5f);
    EXPECT_FLOAT_EQ(ship->frictionAudio->Volume(), 1.0f);

    ship->OnCollisionExit(Contact(8.0f));
    // One frame at 4 per second takes the volume from 1.0 to about 0.6, so the loop is still
    // audible when the next contact takes it up.
    Frames(1);
    EXPECT_TRUE(ship->frictionAudio->IsPlaying());
    EXPECT_TRUE(ship->frictionAudio->IsStopping());
    ship->OnCollisionEnter(Contact(8.0f));
    For(1.0f);
    EXPECT_TRUE(ship->frictionAudio->IsPlaying());
    EXPECT_FALSE(ship->frictionAudio->IsStopping());
    EXPECT_FLOAT_EQ(ship->frictionAudio->Volume(), 1.0f);

    ship->OnCollisionExit(Contact(8.0f));
    Frames(1);
    EXPECT_TRUE(ship->frictionAudio->IsPlaying());
    // The whole fade-out needs 0.25 s, so the loop has stopped by now.
    For(0.5f);
    EXPECT_FALSE(ship->frictionAudio->IsPlaying());
}

TEST_F(SoundControllerSpaceshipTest, UnavailableFadesOutKillStopsRespawnRestarts) {
    VehicleOf(*ship).isAvailable = false;
    // Losing availability fades the engine out, so right after the event it is stopping but not
    // yet silent.
    SendII(EventId::TankAvailabilityChanged, 1, 0);
    EXPECT_TRUE(ship->engineAudio->IsStopping());
    For(1.5f);
    EXPECT_FALSE(ship->engineAudio->IsPlaying());
    SendI(EventId::TankRespawned, 1);
    EXPECT_TRUE(ship->engineAudio->IsPlaying());
    Killed(1);
    // No frame runs after the kill, so the engine must stop at once and not fade.
    EXPECT_FALSE(ship->engineAudio->IsPlaying());
}

}  // namespace
