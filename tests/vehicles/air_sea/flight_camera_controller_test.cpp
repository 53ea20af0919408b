// The flight camera following the own plane in fixed steps: the field of view by speed share and
// on an aimed target, the hit shake, which is not restarted and ends where the camera started, the
// screen noise of damage to the own plane, what the own death stops, the killer's view and the
// shake of a speed-up.
#include "src/vehicles/air_sea/flight_camera_controller.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/camera_battle.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Answers the camera's questions about the battle from plain fields, so each test decides which
// plane is its own and which vehicle stands behind a player id.
struct FlightCameraBattle : CameraBattle {
    std::int32_t MyPlayerId() const override { return myId; }
    FxVehicle* MyVehicle() const override { return mine; }
    // An id missing from the map gives null. Only the killer's view test fills the map, so in the
    // other tests a death names a killer without a vehicle.
    FxVehicle* VehicleOf(std::int32_t playerId) const override {
        const auto found = vehicles.find(playerId);
        return found != vehicles.end() ? found->second : nullptr;
    }

    std::int32_t myId = 0;
    FxVehicle* mine = nullptr;
    std::map<std::int32_t, FxVehicle*> vehicles;
};

// The own plane (`MaxSpeed` 50, `minSpeed` 10) seen by a flight camera whose main camera hangs
// under its rig; the plane's speed stays where the test puts it.
class FlightCameraTest : public kr_test::VehicleTest {
protected:
    // The order counts: the battle link and the plane stand before the rig is built, the main
    // camera is tagged and parented before the controller is added, and MainTankAppeared goes out
    // last, when the adapter, the curve and the noise object are all set.
    FlightCameraTest() {
        Join(false);
        UpwardLink<CameraBattle>::Install(&cameraBattle);
        auto* object = engine::GameObject::Create("Plane");
        object->transform()->SetPosition({0.0f, 100.0f, 0.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        plane = object->AddComponent<AircraftController>();
        SetUpPlayerVehicle(*plane, battle->myPlayerId);
        plane->rb = object->GetComponent<physics::Rigidbody>();
        plane->shipTransform = object->transform();
        plane->data->speed = 100.0f;
        plane->minSpeed = 10.0f;
        // Starting at minSpeed makes the speed share 0, since it runs from minSpeed to MaxSpeed:
        // 30 gives (30 - 10) / (50 - 10) = 0.5 and 20 gives 0.25.
        plane->currentSpeed = 10.0f;
        cameraBattle.myId = plane->data->playerId;
        cameraBattle.mine = object->AddComponent<FxVehicleAdapter>();

        auto* rig = engine::GameObject::Create("FlightCamera");
        auto* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->transform()->SetParent(rig->transform(), false);
        camera = main->AddComponent<render::Camera>();
        flightCamera = rig->AddComponent<FlightCameraController>();
        // A flat curve at 1 keeps the hit shake at full strength for its whole length, so the
        // offset can be compared with a fixed number.
        flightCamera->damageShakingCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        noise = engine::GameObject::Create("Noise");
        noise->SetActive(false);
        flightCamera->noiseEffect = noise;
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    }
    // The link points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~FlightCameraTest() override { UpwardLink<CameraBattle>::Install(nullptr); }

    kr_test::VehicleLinksFake links;
    FlightCameraBattle cameraBattle;
    AircraftController* plane = nullptr;
    render::Camera* camera = nullptr;
    FlightCameraController* flightCamera = nullptr;
    engine::GameObject* noise = nullptr;
};

constexpr std::int32_t kOtherPlayer = 77;
constexpr std::int32_t kKiller = 78;

// The victim comes first in the payload. Listeners run inside Send, so a test can check the noise
// right after the call, without a frame.
void Damage(std::int32_t victim) {
    EventInfo_U hit(net::ObjectArray{victim, 1, kKiller, 0, 1, engine::Vector3::zero()});
    Dispatcher::Send(EventId::TankTakesDamage, &hit, Dispatcher::EventTargetType::Local);
}

void Killed(std::int32_t victim, std::int32_t killer) {
    EventInfo_III killed(victim, killer, 0);
    Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::Local);
}

TEST_F(FlightCameraTest, TheViewWidensAboveTheSpeedShareAndNarrowsOnAnAimedTarget) {
    ASSERT_EQ(flightCamera->FlightInView(), plane);
    EXPECT_EQ(camera->transform()->localPosition(), plane->cameraPosition);
    // The view starts at 60 and moves 250 * 0.02 = 5 degrees a frame, so the first frame gives 65
    // and ten more stop at 72 without overshooting. At share 0.25 the target is 60 again, and one
    // frame back gives 72 - 5 = 67.
    plane->currentSpeed = 30.0f;  // share 0.5
    Frames(1, 0.02f);
    EXPECT_NEAR(camera->fieldOfView(), 65.0f, 1e-3f) << "250 degrees a second toward 72";
    Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 72.0f);
    plane->currentSpeed = 20.0f;  // share 0.25
    Frames(1, 0.02f);
    EXPECT_NEAR(camera->fieldOfView(), 67.0f, 1e-3f);

    // The flag tells aimed from lost. Going from 67 to 45 takes five frames and from 45 to 60
    // three, so 20 are plenty. The share is still 0.25, so losing the target leads back to 60, not
    // 72.
    EventInfo_IIB aimed(plane->data->playerId, 5, true);
    Dispatcher::Send(EventId::TargetAimed, &aimed, Dispatcher::EventTargetType::Local);
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    EventInfo_IIB lost(plane->data->playerId, 5, false);
    Dispatcher::Send(EventId::TargetAimed, &lost, Dispatcher::EventTargetType::Local);
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(FlightCameraTest, AHitShakeLastsAQuarterToHalfASecondIsNotRestartedAndEndsAtTheStart) {
    Frames(1, 0.02f);
    const engine::Vector3 start = flightCamera->InitialCamPosition();
    flightCamera->DamageShake({1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(flightCamera->IsDamageShaking());
    Frames(1, 0.02f);
    EXPECT_NEAR((camera->transform()->localPosition() - start).magnitude(), 0.3f, 1e-3f);
    // The second hit points along y, where the first has no part, so a y offset would betray a
    // restart.
    flightCamera->DamageShake({0.0f, 1.0f, 0.0f});
    Frames(10, 0.02f);
    EXPECT_TRUE(flightCamera->IsDamageShaking()) << "still the first shake after 0.22 s";
    EXPECT_NEAR(camera->transform()->localPosition().y - start.y, 0.0f, 1e-3f) << "the second was ignored";
    // 11 frames made 0.22 s, short of the quarter second; 26 make 0.52 s, past the half second, so
    // both checks hold for any length in between.
    Frames(15, 0.02f);
    EXPECT_FALSE(flightCamera->IsDamageShaking());
    EXPECT_EQ(camera->transform()->localPosition(), start);
}

TEST_F(FlightCameraTest, DamageToTheOwnPlaneShowsTheNoiseForItsDurationOnceAndOtherVictimsShowNone) {
    Frames(1, 0.02f);
    Damage(kOtherPlayer);
    EXPECT_FALSE(noise->activeSelf()) << "another player's damage";
    Damage(plane->data->playerId);
    EXPECT_TRUE(noise->activeSelf());
    // 20 frames are 0.4 s and 12 more make 0.64 s. A restart by the second hit would keep the
    // noise until 1.0 s.
    Frames(20, 0.02f);
    Damage(plane->data->playerId);  // while it shows: not restarted
    Frames(12, 0.02f);
    EXPECT_FALSE(noise->activeSelf()) << "0.6 s from the first hit";
}

TEST_F(FlightCameraTest, TheOwnDeathStopsTheNoiseAndTheShakeAnotherPlayersDeathChangesNothing) {
    Frames(1, 0.02f);
    const engine::Vector3 start = flightCamera->InitialCamPosition();
    Damage(plane->data->playerId);
    flightCamera->DamageShake({1.0f, 0.0f, 0.0f});
    Frames(1, 0.02f);
    // Only 0.02 s has passed, so neither effect can have run out by itself. No frame follows the
    // own death either: both must stop, and the camera must be back, before Send returns.
    Killed(kOtherPlayer, kKiller);
    EXPECT_TRUE(noise->activeSelf());
    EXPECT_TRUE(flightCamera->IsDamageShaking());
    Killed(plane->data->playerId, kKiller);
    EXPECT_FALSE(noise->activeSelf());
    EXPECT_FALSE(flightCamera->IsDamageShaking());
    EXPECT_EQ(camera->transform()->localPosition(), start);
}

TEST_F(FlightCameraTest, TheKillerIsFollowedInTheLateFrameStepNotInThePhysicsStep) {
    auto* killer = engine::GameObject::Create("Killer");
    killer->transform()->SetPosition({300.0f, 100.0f, 0.0f});
    cameraBattle.vehicles[kKiller] = killer->AddComponent<FxVehicleAdapter>();
    Frames(1, 0.02f);
    Killed(plane->data->playerId, kKiller);
    Dispatcher::Send(EventId::DeathAnimationDone, nullptr, Dispatcher::EventTargetType::Local);
    Frames(1, 0.02f);  // the killer's view takes over
    ASSERT_EQ(flightCamera->transform()->position(), killer->transform()->position());
    // Moved without a frame, so only the two direct calls below can bring the camera along:
    // FixedUpdate must not reach the new position, LateUpdate must.
    killer->transform()->SetPosition({500.0f, 100.0f, 0.0f});
    flightCamera->FixedUpdate();
    EXPECT_NE(flightCamera->transform()->position(), killer->transform()->position());
    flightCamera->LateUpdate();
    EXPECT_EQ(flightCamera->transform()->position(), killer->transform()->position());
}

TEST_F(FlightCameraTest, TheBattleEndTakesTheNoiseAway) {
    Frames(1, 0.02f);
    Damage(plane->data->playerId);
    ASSERT_TRUE(noise->activeSelf());
    Dispatcher::Send(EventId::BattleEnd, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(noise->activeSelf());
}

// A rise of the speed share builds up shake (7 per unit of share, easing off at 0.8 a second) that
// moves the camera by the curves at its fraction, times a random 0.25 to 1 and 0.05; steady flight
// lets it settle back.
TEST_F(FlightCameraTest, ASpeedUpShakesTheCameraByTheCurvesAndSteadyFlightLetsItSettle) {
    flightCamera->accelerationShakingCurveX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    flightCamera->accelerationShakingCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Frames(5, 0.02f);
    const engine::Vector3 rest = plane->cameraPosition;
    EXPECT_EQ(camera->transform()->localPosition(), rest) << "no rise, no shake";
    plane->currentSpeed = 20.0f;  // the share rises by 0.25: 1.75 built up, at the curves' 0.75
    Frames(1, 0.02f);
    const engine::Vector3 offset = camera->transform()->localPosition() - rest;
    // 0.25 * 7 = 1.75 leaves the fraction 0.75, so each axis lies between 0.75 * 0.25 * 0.05 =
    // 0.0094 and 0.75 * 0.05 = 0.0375. One frame may already ease off 0.8 * 0.02 = 0.016, which
    // shifts the offset by at most 0.0008, within the 0.001 margin.
    for (const float axis : {offset.x, offset.y}) {
        EXPECT_GE(axis, 0.75f * 0.25f * 0.05f - 1e-3f);
        EXPECT_LE(axis, 0.75f * 0.05f + 1e-3f);
    }
    // 1.75 at 0.8 a second is gone after about 2.2 s, so 150 frames are enough.
    Frames(150, 0.02f);
    EXPECT_LT((camera->transform()->localPosition() - rest).magnitude(), 1e-4f) << "settled after 3 s";
}

}  // namespace
