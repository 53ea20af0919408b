// The wrecks of the air and sea vehicles in driven time: the aircraft's clip explodes at 70 %, may
// sound until 85 % and is taken back at 95 %, telling the battle only for the own aircraft and not
// when a respawn cuts it short; the ship's wreck sinks 10 units at 0.33 a second and its notice
// comes 2 s after the kill whatever happens; the spaceship's wreck carries the vehicle driven here
// until its animation has run.
#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/vehicles/air_sea/crashable_vehicle_aircraft.h"
#include "src/vehicles/air_sea/crashable_vehicle_ship.h"
#include "src/vehicles/air_sea/crashable_vehicle_spaceship.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/effect_plays.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Kills vehicles by sending the kill event and follows their wrecks frame by frame. The fixture
// builds a vehicle with a hidden wreck inside it and counts the notices that a death animation is
// done; a test adds the crash component under test, sends kill and respawn events, and checks when
// the wreck shows, moves and disappears. The fixture remembers only the wreck and clip made last,
// so after a second vehicle is built the checks refer to that one.
constexpr float kStep = 0.02f;

class WreckTest : public kr_test::VehicleTest {
protected:
    WreckTest() {
        Join(false);
        engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
        // The count covers the whole test, so a test with several kills compares it with the count
        // so far.
        Dispatcher::Subscribe(EventId::DeathAnimationDone,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++deathAnimations; }), 3);
    }
    // A vehicle of `playerId` with a hidden wreck at (0, 1, 0) inside it, the wreck's animation
    // playing a clip of `clipLength` seconds when it has one.
    kr_test::TestVehicle* Vehicle(std::int32_t playerId, float clipLength) {
        // The local player's vehicle is spawned with actor 0, any other with the peer's, so that
        // one test can cover an own and a foreign wreck.
        kr_test::TestVehicle* vehicle = Spawn(playerId, 0, "", playerId == battle->myPlayerId ? 0 : peer->Actor());
        auto* crash = engine::GameObject::Create("Crash");
        crash->transform()->SetParent(vehicle->transform());
        crash->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        // With a length of 0 no animation is added and `clip` keeps its earlier value, so a ship
        // test must not rely on it.
        if (clipLength > 0.0f) {
            clip = crash->AddComponent<engine::Animation>();
            clip->SetClip(engine::AnimationClip::Create("crash", clipLength));
            clip->AddClip(clip->clip());
        }
        // The wreck is hidden before its component is added, so a wreck seen later was shown by
        // the crash under test.
        crash->SetActive(false);
        wreck = crash->AddComponent<CrashTransformVehicle>();
        return vehicle;
    }
    // The payload lives on the stack and is valid only during the call. The effects of the
    // handlers can be checked right after it, with no frame in between.
    static void Send(EventId id, std::int32_t playerId) {
        EventInfo_III info(playerId, 0, 0);
        Dispatcher::Send(id, &info, Dispatcher::EventTargetType::Local);
    }
    bool WreckShown() const { return wreck->gameObject()->activeSelf(); }

    kr_test::VehicleLinksFake links;
    CrashTransformVehicle* wreck = nullptr;
    engine::Animation* clip = nullptr;
    int deathAnimations = 0;
};

TEST_F(WreckTest, AnAircraftsFourSecondClipExplodesAtTwoPointEightAndIsBackAtThreePointEight) {
    kr_test::TestVehicle* plane = Vehicle(battle->myPlayerId, 4.0f);
    auto* crash = plane->gameObject()->AddComponent<CrashableVehicleAircraft>();
    // Clip, body and explosion are assigned before the kill is sent, since the crash starts within
    // that call.
    crash->animation = clip;
    crash->animatedBody = wreck->transform();
    crash->explosionPrefab = kr_test::LoopingEffect();
    Send(EventId::TankKilled, battle->myPlayerId);
    ASSERT_TRUE(crash->isCrashStarted);
    // Times are measured from the crash's own start, so frames run during setup do not shift them.
    // For a clip of 4 s, 70 % is 2.8, 85 % is 3.4 and 95 % is 3.8.
    const float start = crash->animationStartTime;
    float exploded = -1.0f;
    float restored = -1.0f;
    bool soundAllowedAgainAfterThreePointFour = false;
    bool soundStarted = false;
    // The limit of 5 s ends the loop if the wreck is never taken back; `restored` then stays at -1
    // and the check on it fails.
    while (restored < 0.0f && engine::Time::time() - start < 5.0f) {
        Frames(1, kStep);
        const float t = engine::Time::time() - start;
        if (exploded < 0.0f && kr_test::EffectsPlaying() > 0) {
            exploded = t;
            // Checked in the very frame in which the explosion first shows: the cleared flag tells
            // that the sound has been used up.
            soundStarted = !crash->isCanPlayingSound;
        }
        if (restored < 0.0f && !WreckShown()) restored = t;
        // Once exploded, the sound is started at most once before 85 % of the clip.
        if (exploded > 0.0f && t > 3.45f && crash->isCrashStarted) {
            // The flag is set again by hand so that only the elapsed time can refuse the sound.
            // Starting at 3.45 leaves a margin after 3.4 and still some frames before the wreck
            // goes at 3.8.
            crash->isCanPlayingSound = true;
            soundAllowedAgainAfterThreePointFour = crash->IsCanPlayingSound();
        }
    }
    // Events are noticed only at frame ends, so a time may be late by up to one step.
    EXPECT_NEAR(exploded, 2.8f, kStep + 1e-4f);
    EXPECT_NEAR(restored, 3.8f, kStep + 1e-4f);
    EXPECT_TRUE(soundStarted) << "the sound starts with the explosion";
    EXPECT_FALSE(soundAllowedAgainAfterThreePointFour);
    EXPECT_EQ(deathAnimations, 1);
    EXPECT_EQ(wreck->transform()->parent(), plane->transform());
}

TEST_F(WreckTest, AnAircraftCrashCutShortOrAnothersTellsNothing) {
    kr_test::TestVehicle* own = Vehicle(battle->myPlayerId, 4.0f);
    auto* crash = own->gameObject()->AddComponent<CrashableVehicleAircraft>();
    crash->animation = clip;
    Send(EventId::TankKilled, battle->myPlayerId);
    // One second is well before the explosion at 2.8, so the respawn meets a crash in full
    // progress.
    For(1.0f);
    Send(EventId::TankRespawned, battle->myPlayerId);
    EXPECT_FALSE(WreckShown());
    // Together with the first second this passes 3.8, when an uninterrupted crash would have given
    // its notice.
    For(4.0f);
    EXPECT_EQ(deathAnimations, 0) << "the respawn cut the crash short";

    kr_test::TestVehicle* other = Vehicle(peer->Actor(), 4.0f);
    auto* theirs = other->gameObject()->AddComponent<CrashableVehicleAircraft>();
    theirs->animation = clip;
    Send(EventId::TankKilled, peer->Actor());
    // Five seconds outlast the 3.8 s crash, so the missing notice is not merely one still to come.
    For(5.0f);
    EXPECT_FALSE(theirs->isCrashStarted);
    EXPECT_EQ(deathAnimations, 0) << "not the local player's aircraft";
}

TEST_F(WreckTest, AShipsWreckSinksTenUnitsAndItsNoticeComesTwoSecondsAfterTheKill) {
    kr_test::TestVehicle* ship = Vehicle(battle->myPlayerId, 0.0f);
    auto* crash = ship->gameObject()->AddComponent<CrashableVehicleShip>();
    Send(EventId::TankKilled, battle->myPlayerId);
    ASSERT_TRUE(WreckShown());
    For(1.0f);
    Send(EventId::TankRespawned, battle->myPlayerId);
    EXPECT_FALSE(WreckShown());
    // 1.0 + 1.1 = 2.1 s after the kill, just past the two seconds, while the wreck has been hidden
    // since the respawn.
    For(1.1f);
    EXPECT_EQ(deathAnimations, 1) << "timed, even after the quicker respawn";

    // The second kill must start from the wreck's original height of 1: ten seconds at 0.33 sink
    // it by 3.3, to -2.3. A wreck not put back by the respawn would end lower.
    Send(EventId::TankKilled, battle->myPlayerId);
    For(10.0f);
    EXPECT_NEAR(wreck->transform()->position().y, 1.0f - 3.3f, 0.05f);
    EXPECT_GT(engine::Mathf::DeltaAngle(0.0f, wreck->transform()->eulerAngles().z), 25.0f) << "it rolls as it sinks";
    // The full 10 units take 10 / 0.33, about 30.3 s; after 35 s in all the descent must have
    // stopped at -9.
    For(25.0f);
    EXPECT_FALSE(crash->isDescending);
    EXPECT_NEAR(wreck->transform()->position().y, 1.0f - 10.0f, 0.011f);

    kr_test::TestVehicle* other = Vehicle(peer->Actor(), 0.0f);
    other->gameObject()->AddComponent<CrashableVehicleShip>();
    // The own ship's kills have already raised the count, so the foreign one is judged against
    // this value; its wreck must show all the same.
    const int before = deathAnimations;
    Send(EventId::TankKilled, peer->Actor());
    For(3.0f);
    EXPECT_TRUE(WreckShown());
    EXPECT_EQ(deathAnimations, before) << "another player's ship";
}

TEST_F(WreckTest, ASpaceshipsWreckCarriesTheVehicleDrivenHereUntilItsAnimationEnds) {
    kr_test::TestVehicle* ship = Vehicle(battle->myPlayerId, 1.0f);
    // The ship is moved before the kill, so the wreck's place can be told from its earlier offset
    // of 1 above the ship: it must take the ship's position exactly.
    ship->transform()->SetPosition({10.0f, 20.0f, 30.0f});
    auto* crash = ship->gameObject()->AddComponent<CrashableVehicleSpaceship>();
    crash->animation = clip;
    Send(EventId::TankKilled, battle->myPlayerId);
    EXPECT_EQ(wreck->transform()->position(), (engine::Vector3{10.0f, 20.0f, 30.0f})) << "placed where the ship was";
    // Moving the wreck by hand takes the part of the animation; the next frame must bring the ship
    // along to the same point.
    wreck->transform()->SetPosition({10.0f, 15.0f, 30.0f});
    Frames(1, kStep);
    EXPECT_EQ(ship->transform()->position(), (engine::Vector3{10.0f, 15.0f, 30.0f}));
    // 1.2 s outlast the clip of 1 s, so the crash ends by itself, without a respawn.
    For(1.2f);
    EXPECT_FALSE(crash->isCrashStarted);
    EXPECT_FALSE(WreckShown());
    EXPECT_EQ(deathAnimations, 1);
}

}  // namespace
