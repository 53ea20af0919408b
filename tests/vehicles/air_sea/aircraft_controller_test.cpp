// The aircraft in driven frames with physics: take-off, climb, bank and turn at full throttle, the
// speed model, the wing levelling and its band, the yaw gate, the engine sound and the reset at
// respawn; the moving parts it drives.
#include "src/vehicles/air_sea/aircraft_controller.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_controller.h"
#include "src/core/event_payloads.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/fx/audio/sound_events_item.h"
#include "src/fx/scenery/map.h"
#include "src/vehicles/air_sea/aileron.h"
#include "src/vehicles/air_sea/aircraft_animation_controller.h"
#include "src/vehicles/air_sea/propeller.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/flight_services_fake.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Flies an aircraft through simulated frames, with its stick replaced by two plain fields and its
// throttle by a field of the fake flight services. The base fixture assembles the plane by hand; a
// derived one surrounds it with trigger boxes and starts the out-of-map routine. A test sets
// inputs or state first, then lets frames pass or calls one controller step directly, and reads
// the outcome from the transform, the rigidbody and the controller's own fields. Heading and pitch
// belong to the plane's transform, while the steering bank belongs to its child body.
class StickPlane : public AircraftController {
public:
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }
    using FlightController::CheckOutOfMap;
    using FlightController::OnTankRespawned;

    float x = 0.0f;
    float y = 0.0f;
};

// The own plane, resting level just above a runway: no gravity, so height comes from the flight
// model alone. Speed parameter 100: `MaxSpeed` 50 with the plane's ratio 2.
class AircraftFlightTest : public kr_test::VehicleTest {
protected:
    // The battle is joined first because the plane is set up with the local player's id. The speed
    // parameter must be in place before `CalcParameters` derives from it, and the plane is marked
    // initialised only once its body, links and speeds are set.
    AircraftFlightTest() {
        Join(false);
        // The slab is 1 thick and centred at -0.5, so its top lies at height 0. The plane's box is
        // 1 high and centred at 1.5, so its underside starts at 1.0, clear of the slab. The slab
        // reaches 1000 units each way along z, far more than a three-second run at 50 covers.
        auto* runway = engine::GameObject::Create("Runway");
        runway->AddComponent<physics::BoxCollider>()->SetSize({40.0f, 1.0f, 2000.0f});
        runway->transform()->SetPosition({0.0f, -0.5f, 0.0f});

        auto* object = engine::GameObject::Create("Plane");
        object->transform()->SetPosition({0.0f, 1.5f, 0.0f});
        object->AddComponent<physics::BoxCollider>()->SetSize({6.0f, 1.0f, 6.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        // The body is a child of its own so that the model can bank without rolling the object
        // that carries the collider and the rigidbody.
        auto* body = engine::GameObject::Create("Body");
        body->transform()->SetParent(object->transform(), false);
        plane = object->AddComponent<StickPlane>();
        SetUpPlayerVehicle(*plane, battle->myPlayerId);
        battle->myVehicle = plane;
        plane->rb = object->GetComponent<physics::Rigidbody>();
        // 1 rad/s is about 57 degrees a second; the upper limit on the climb angle after one
        // second of full stick rests on this value.
        plane->rb->SetMaxAngularVelocity(1.0f);
        plane->shipTransform = body->transform();
        plane->data->speed = 100.0f;
        plane->minSpeed = 10.0f;
        plane->currentSpeed = plane->minSpeed;
        plane->CalcParameters();
        plane->m_isInitialized = true;
    }

    float Height() const { return plane->transform()->position().y; }
    // Euler angles come back in 0 to 360, so values above 180 are folded to negative ones: 310
    // reads as -50. A bank to the right is negative.
    float Bank() const {
        const float z = plane->shipTransform->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    kr_test::VehicleLinksFake links;
    kr_test::FakeFlightServices flight;
    StickPlane* plane = nullptr;
};

TEST_F(AircraftFlightTest, AtFullThrottleItTakesOffClimbsBanksAndTurns) {
    flight.throttle = 1.0f;
    // Three seconds must suffice to go from 10 to 50, since the speed is then compared with the
    // maximum itself.
    For(3.0f, 0.02f);
    EXPECT_FLOAT_EQ(plane->CurrentSpeed(), 50.0f);
    EXPECT_NEAR(Height(), 1.5f, 0.05f) << "level, the plane runs along the runway";
    EXPECT_GT(plane->transform()->position().z, 50.0f);

    plane->y = -1.0f;  // stick back: nose up
    For(1.0f, 0.02f);
    plane->y = 0.0f;
    // Read before another frame runs, so this is the angle reached at the end of the pull.
    const float climbAngle = plane->angleToHorizon;
    EXPECT_GT(climbAngle, 20.0f);
    EXPECT_LT(climbAngle, 60.0f) << "the turn rate is bounded by 1 rad/s";
    // With the stick released the climb goes on: at 50 units a second a 20 degree slope alone
    // gains about 17 units in this second, on top of what the pull gained.
    For(1.0f, 0.02f);
    EXPECT_GT(Height(), 20.0f) << "airborne and climbing";
    EXPECT_NEAR(plane->rb->velocity().magnitude(), 50.0f, 0.5f) << "it flies along its nose at its speed";

    plane->x = 1.0f;
    // The heading has not been steered yet and starts near 0. Two seconds at no more than 1 rad/s
    // turn it by at most about 115 degrees, so the plain difference below does not cross 360.
    const float heading = plane->transform()->eulerAngles().y;
    For(2.0f, 0.02f);
    EXPECT_LT(Bank(), -40.0f) << "full right input banks the model toward -70";
    EXPECT_GT(Bank(), -70.0f);
    EXPECT_GT(plane->transform()->eulerAngles().y - heading, 30.0f) << "and yaws it right";
    // The climb's pitch stays on the plane's transform; a nonzero x here would mean that the model
    // is pitched a second time.
    EXPECT_FLOAT_EQ(plane->shipTransform->localEulerAngles().x, 0.0f) << "the bank is the model's alone";
}

// With an engine in its sound collection the plane's engine plays on the pooled source made with the
// kit's item: pitch and volume follow that item's ranges at the speed share, the stick adding its
// pitch; the template's own engine loop settings do not apply.
TEST_F(AircraftFlightTest, ThePooledEngineSourceFollowsItsKitItemsRangesAndTheStick) {
    Json root = {{"name", "EngineLoop"}, {"components", {{{"type", "AudioSource"}, {"fields", {{"loop", true}}}}}}};
    SoundEventsItem event;
    event.audioPrefab = std::make_shared<engine::ObjectTemplate>(std::move(root), "EngineLoop");
    event.clips = {audio::AudioClip::Create("engine", 2.0f)};
    // At a speed share of 0.25 these ranges give a pitch of 0.8 + 0.25 × 0.4 = 0.9 and a volume of
    // 0.2 + 0.25 × 0.4 = 0.3.
    event.soundRanges = {SoundRange{SoundRangeEnum::Pitch, {0.8f, 1.2f}}, SoundRange{SoundRangeEnum::Volume, {0.2f, 0.6f}}};
    std::shared_ptr<AudioSourceInsert> pooled = AudioSourceInsert::CreateAudioSourceSEI(0, true, plane->transform(), event, nullptr);
    ASSERT_NE(pooled, nullptr);
    plane->audioSources[SoundsCollectionEnum::Engine] = pooled;
    plane->ratioEnginePitchXY = 0.08f;
    // A pitch of 3 lies far outside the item's range, so the check below fails if these fields
    // take part in the result.
    plane->minEnginePitch = plane->maxEnginePitch = 3.0f;
    // The stick is negative on purpose: its magnitude counts, so 0.5 × 0.08 = 0.04 is added to the
    // pitch and a left turn raises it as a right one does.
    plane->x = -0.5f;
    plane->SetEngineNoise(0.25f);
    EXPECT_NEAR(pooled->source->pitch(), 0.9f + 0.5f * 0.08f, 1e-5f);
    EXPECT_NEAR(pooled->source->volume(), 0.3f, 1e-5f);
}

TEST_F(AircraftFlightTest, ThrottleZeroSlowsToTheMinimumAndFliesOnNeverSlower) {
    // The speed starts at the maximum with the throttle left untouched, so the first frame must
    // already choose to slow down.
    plane->currentSpeed = 50.0f;
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(plane->accelerationDirection, -1.0f);
    For(5.0f, 0.1f);
    EXPECT_FLOAT_EQ(plane->CurrentSpeed(), 10.0f);
    // Once the minimum is reached the direction returns to 0; if it stayed at -1 the plane would
    // still count as slowing.
    EXPECT_FLOAT_EQ(plane->accelerationDirection, 0.0f);
    // The physics step sets the speed along the nose, then adds its acceleration for one 0.02 s step.
    EXPECT_NEAR(plane->rb->velocity().magnitude(), 10.0f + plane->acceleration * 0.02f, 1e-3f)
        << "no stall: it keeps flying along its nose";
    EXPECT_NEAR(Height(), 1.5f, 0.05f) << "and does not drop";
}

TEST_F(AircraftFlightTest, FullSpeedIsReachedAfterTheSpeedRangeOverTheAcceleration) {
    // (50 - 10) / 20 = 2 s: 20 frames of 0.1 s.
    plane->acceleration = 20.0f;
    flight.throttle = 1.0f;
    // Each frame adds 20 × 0.1 = 2, so 19 frames bring the speed from 10 to 48, one frame short of
    // the maximum.
    Frames(19, 0.1f);
    EXPECT_LT(plane->CurrentSpeed(), 50.0f);
    EXPECT_FLOAT_EQ(plane->accelerationDirection, 1.0f);
    // Frame 20 still sees 48 when it picks the direction and then moves to 50; only frame 21 sees
    // the full speed and picks 0.
    Frames(1, 0.1f);
    EXPECT_NEAR(plane->CurrentSpeed(), 50.0f, 1e-4f);
    EXPECT_FLOAT_EQ(plane->accelerationDirection, 1.0f) << "the direction is taken before the speed moves";
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(plane->accelerationDirection, 0.0f);
    EXPECT_NEAR(plane->PureAccelerationProgress(), 1.0f, 1e-5f);
    // Raising the minimum to the maximum makes the range 50 - 50 = 0, the divisor of the progress.
    plane->minSpeed = 50.0f;
    EXPECT_FLOAT_EQ(plane->PureAccelerationProgress(), 0.0f) << "no speed range reads 0, not a division by zero";
}

TEST_F(AircraftFlightTest, WingsLevelOnlyNearTheHorizonWithTheStickNearNeutral) {
    struct Row {
        float x, pitch;
        bool levels;
    };
    // The two rows with a neutral stick pin the edge of the pitch band: 44 degrees still levels,
    // 45 no longer does.
    for (const Row row : {Row{-1.0f, 30.0f, true}, Row{1.0f, 30.0f, false}, Row{0.0f, 44.0f, true},
                          Row{0.0f, 45.0f, false}}) {
        plane->x = row.x;
        plane->stabilization = false;
        // A negative x rotation lifts the nose, hence the sign. `MovePlayer` is then called
        // without a frame passing, so the row tests the decision to level and not the roll that
        // follows.
        plane->transform()->SetRotation(engine::Quaternion::Euler(-row.pitch, 0.0f, 0.0f));
        plane->MovePlayer();
        EXPECT_EQ(plane->stabilization, row.levels) << row.x << " at " << row.pitch;
        plane->x = 0.0f;
        plane->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 0.0f));
        plane->MovePlayer();  // level again: stops the routine started above
        // Ending at 50 degrees, outside the band, makes the next row enter it afresh instead of
        // inheriting a levelling already under way.
        plane->transform()->SetRotation(engine::Quaternion::Euler(-50.0f, 0.0f, 0.0f));
        plane->MovePlayer();
    }
}

TEST_F(AircraftFlightTest, LevellingStartsAfterItsDelayAndKeepsHeadingAndPitch) {
    plane->transform()->SetPosition({0.0f, 50.0f, 0.0f});  // clear of the runway
    plane->transform()->SetRotation(engine::Quaternion::Euler(-20.0f, 40.0f, 30.0f));
    // Nine frames of 0.02 s make 0.18 s, just inside the delay, so the roll must still be the 30
    // degrees set above.
    Frames(9, 0.02f);
    EXPECT_NEAR(plane->transform()->eulerAngles().z, 30.0f, 0.01f) << "nothing before 0.2 s";
    Frames(30, 0.02f);
    const engine::Vector3 euler = plane->transform()->eulerAngles();
    // The shift by 180 folds the angle around 0, so a slight overshoot counts as small: 355
    // becomes 535, then 175, then -5.
    EXPECT_LT(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 15.0f);
    EXPECT_NEAR(euler.y, 40.0f, 0.5f);
    // The nose-up pitch of -20 reads as 340 in the 0 to 360 range.
    EXPECT_NEAR(euler.x, 340.0f, 0.5f);
}

TEST_F(AircraftFlightTest, AClosedYawGateOnlyBanksTheModel) {
    // With the yaw acceleration at 0, full stick must leave heading and spin alone while the model
    // still banks, which shows that the bank does not depend on the turn.
    plane->horizontalTorqueAcceleration = 0.0f;
    plane->x = 1.0f;
    flight.throttle = 1.0f;
    For(1.0f, 0.02f);
    EXPECT_NEAR(plane->rb->angularVelocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(plane->transform()->eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_LT(Bank(), -10.0f);
}

TEST_F(AircraftFlightTest, RespawnResetsSpeedBankAndSpinOfThisPlaneOnly) {
    plane->currentSpeed = 40.0f;
    plane->shipTransform->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    plane->rb->SetAngularVelocity({0.5f, 0.0f, 0.0f});
    // The other player's respawn is sent first, while speed, bank and spin are all off their reset
    // values; in the reverse order a wrongly accepted event would go unnoticed.
    EventInfo_I other(plane->data->playerId + 1);
    plane->OnTankRespawned(EventId::TankRespawned, &other);
    EXPECT_FLOAT_EQ(plane->currentSpeed, 40.0f);
    EventInfo_I mine(plane->data->playerId);
    plane->OnTankRespawned(EventId::TankRespawned, &mine);
    EXPECT_FLOAT_EQ(plane->currentSpeed, 10.0f);
    EXPECT_NEAR(plane->shipTransform->localEulerAngles().z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(plane->rb->angularVelocity().magnitude(), 0.0f);
}

// One animation step at a time: the propeller turns 0.8 degrees per unit of speed, the asked speed
// on the own plane and the flown one on a copy; only the own plane's aileron follows the stick and its
// body shakes by speed × 0.000125; a dead plane's body rests where it started.
TEST_F(AircraftFlightTest, TheOwnPlaneSpinsByTheAskedSpeedAndSteersItsPartsACopyOnlySpinsByItsSpeed) {
    struct Parts {
        Propeller* propeller;
        Aileron* aileron;
        AircraftAnimationController* animation;
    };
    // Braces evaluate their entries from left to right, so the propeller and the aileron are
    // already children of the plane when the animation controller is added.
    const auto fit = [](StickPlane& on) {
        const auto child = [&on](const char* name) {
            engine::GameObject* part = engine::GameObject::Create(name);
            part->transform()->SetParent(on.transform(), false);
            return part;
        };
        return Parts{child("Propeller")->AddComponent<Propeller>(), child("Aileron")->AddComponent<Aileron>(),
                     on.gameObject()->AddComponent<AircraftAnimationController>()};
    };
    auto* other = engine::GameObject::Create("Copy");
    auto* otherBody = engine::GameObject::Create("Body");
    otherBody->transform()->SetParent(other->transform(), false);
    auto* copy = other->AddComponent<StickPlane>();
    SetUpPlayerVehicle(*copy, battle->myPlayerId + 1, 0, peer->Actor());
    copy->shipTransform = otherBody->transform();
    const Parts own = fit(*plane);
    const Parts copied = fit(*copy);
    Frames(1, 0.02f);
    ASSERT_TRUE(plane->IsMain());
    ASSERT_FALSE(copy->IsMain());
    // Runs a single animation step and returns the angle between the rotations before and after.
    // `Angle` reports at most 180 degrees, so the speeds used must keep a step below that; 24 and
    // 8 degrees do.
    const auto spun = [](const Parts& parts) {
        const engine::Quaternion before = parts.propeller->transform()->localRotation();
        parts.animation->Receive();
        return engine::Quaternion::Angle(before, parts.propeller->transform()->localRotation());
    };
    // The aileron is created without a rotation, so its angle from identity is its whole
    // deflection.
    const auto deflection = [](const Parts& parts) {
        return engine::Quaternion::Angle(parts.aileron->transform()->localRotation(), engine::Quaternion::identity());
    };
    // Both planes get the same values, so any difference comes from being the own plane or not.
    // Asked and flown speed differ to tell them apart: 30 × 0.8 = 24 degrees against 10 × 0.8 = 8.
    for (StickPlane* each : {plane, copy}) {
        each->requiredSpeed = 30.0f;
        each->currentSpeed = 10.0f;
        each->x = 1.0f;
    }
    EXPECT_NEAR(spun(own), 24.0f, 1e-2f) << "the own plane spins by its asked speed";
    EXPECT_GT(deflection(own), 1.0f) << "the own plane's aileron follows the stick";
    // The shake goes by the flown speed of 10, giving 0.00125, although the propeller beside it
    // goes by the asked 30.
    EXPECT_NEAR(plane->shipTransform->localPosition().magnitude(), 10.0f * 0.000125f, 1e-6f);
    EXPECT_NEAR(spun(copied), 8.0f, 1e-2f) << "a copy spins by the speed it flies";
    EXPECT_EQ(deflection(copied), 0.0f) << "a copy's aileron ignores the stick";
    EXPECT_EQ(copy->shipTransform->localPosition(), engine::Vector3{}) << "a copy's body does not shake";

    plane->isAvailable = false;
    EXPECT_EQ(spun(own), 0.0f) << "a dead plane's propeller stops";
    EXPECT_EQ(plane->shipTransform->localPosition(), engine::Vector3{}) << "a dead plane's body rests";
}

// Nested boxes around the origin: warning 400 wide, playable 600, outer 800; the plane flies away
// from the centre at 10 units a second between the warning and the playable box's edges.
class OutOfMapTest : public AircraftFlightTest {
protected:
    // Centred boxes reach half their size: 200, 300 and 400. At z = 250 the plane is past the
    // warning edge and inside the playable one. The routine is started by hand, after the map
    // exists and the plane is in place.
    OutOfMapTest() {
        for (const auto& [tag, size] : {std::pair{"outOfMapWarningCol", 400.0f}, std::pair{"outOfMapCol", 600.0f},
                                        std::pair{"outOfMapRespawnCol", 800.0f}}) {
            auto* box = engine::GameObject::Create(tag);
            box->SetTag(tag);
            auto* collider = box->AddComponent<physics::BoxCollider>();
            collider->SetSize({size, size, size});
            collider->SetIsTrigger(true);
        }
        engine::GameObject::Create("Map")->AddComponent<Map>();
        Frames(1, 0.02f);
        plane->transform()->SetPosition({0.0f, 100.0f, 250.0f});
        plane->StartRoutine(plane->CheckOutOfMap());
    }
    // 0 means the nose points at the origin. Flying away along z gives less than 180 because the
    // plane is 100 up: at z = 250 it is about 158 degrees.
    float AngleToCentre() const {
        return engine::Vector3::Angle(plane->transform()->forward(), -plane->transform()->position());
    }
};

TEST_F(OutOfMapTest, LeavingThePlayableBoxTurnsThePlaneBackAndTheWarningWaitsForTheWarningBox) {
    // At 10 units a second the plane gets to about z = 271, still short of the playable edge at
    // 300, so only the warning can come.
    For(2.1f, 0.02f);
    EXPECT_EQ(flight.outOfMapNotify, std::optional<bool>(true)) << "outside the warning box, flying away";
    plane->transform()->SetPosition({0.0f, 100.0f, 320.0f});
    // Even without turning, six seconds would take it from 320 to 380, inside the outer edge at
    // 400.
    For(6.0f, 0.02f);
    EXPECT_TRUE(plane->outOfMapRotated);
    EXPECT_LE(AngleToCentre(), 26.0f) << "turned to within 25 degrees of the centre";

    // The record is emptied so that any new notice, true or false, would show. The plane is then
    // put back between the two edges, flying away, exactly where the first warning arose.
    flight.outOfMapNotify.reset();
    plane->transform()->SetPosition({0.0f, 100.0f, 250.0f});
    plane->transform()->SetRotation(engine::Quaternion::identity());
    For(2.0f, 0.02f);
    EXPECT_FALSE(flight.outOfMapNotify.has_value()) << "no warning again before the warning box";
    // Only the return inside the warning box withdraws the notice and clears the turned state.
    plane->transform()->SetPosition({0.0f, 100.0f, 0.0f});
    For(2.0f, 0.02f);
    EXPECT_EQ(flight.outOfMapNotify, std::optional<bool>(false));
    EXPECT_FALSE(plane->outOfMapRotated);
}

TEST_F(OutOfMapTest, DuringTheFireLessonNeitherTheWarningNorTheTurnHappens) {
    flight.fireLesson = true;
    plane->transform()->SetPosition({0.0f, 100.0f, 320.0f});
    // The plane starts beyond the playable edge, where it would otherwise be turned, and 4.1 s
    // bring it to about z = 361, still inside the outer box.
    For(4.1f, 0.02f);
    EXPECT_FALSE(flight.outOfMapNotify.value_or(false));
    EXPECT_FALSE(plane->outOfMapRotated);
    EXPECT_GT(AngleToCentre(), 150.0f) << "still flying away";
}

}  // namespace
