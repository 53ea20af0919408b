// The helicopter in a battle room in fixed steps: its own reading of the controls, the inertia of its
// axes, its speeds by axis, the backward turn, the rotor, the walls it slides along and the ceilings
// that stop its climb; its target capture, shot spread, flare launches and missile-threat prompts;
// and, with two scripted peers, the crash from the attacker's damage to the one credited kill and the
// one explosion at the ground, the spin and roll of the fall, the reset at respawn, the fire and
// smoke by armour, the ground contact's freeze, and the aimed-burst and launch events a peer may not
// send.
#include "src/vehicles/air_sea/helicopter_controller.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/air_sea/helicopter_animation_controller.h"
#include "src/vehicles/air_sea/rotor.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/weapons/shell.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

// Four of these ranges, 400 units, is the capture limit that the targeting test probes at 399 and
// 401.
constexpr float kHelicopterRadarRange = 100.0f;

// A helicopter whose raw axes and decoy button the test sets.
class StickHelicopter : public HelicopterController {
public:
    // These overrides hide the base class's reading of the controls, so a test that wants that
    // reading must name the class, as in `own->HelicopterController::XAxisAltControl()`.
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }
    float XAxisAltControl() override { return xAlt; }
    float YAxisAltControl() override { return yAlt; }

    // A value stays in force over every following Step until the test writes another, so an axis
    // has to be set back to 0 to release it. In the tests `y` flies forward, `x` turns, `xAlt`
    // strafes and `yAlt` climbs.
    float x = 0.0f;
    float y = 0.0f;
    float xAlt = 0.0f;
    float yAlt = 0.0f;
};

// Stands in for the flight controls behind `UpwardLink<FlightServices>`; the test writes its
// fields to choose the answers.
class HelicopterServices : public FlightServices {
public:
    float RadarVisibleDistance() override { return kHelicopterRadarRange; }
    float ThrottleValue() override { return throttle; }
    float throttle = 0.0f;
    // The button's name is ignored and the count is a threshold: with `presses` at 3, a query for
    // one press and a query for three are both true, while at 2 the triple press fails.
    bool ButtonDownTimes(std::string_view, std::int32_t times) override { return presses >= times; }
    std::int32_t presses = 0;
};

// Hands out one waiting shell and keeps each shot's rotation.
class RotationShells : public VehicleShellServices {
public:
    // Creates an engine object, so the battle fixture must already be up; as a member of
    // HelicopterTest it is built after the base class. Every shot gets this same shell back, so a
    // test can tell shots apart by the recorded names and rotations but not by the shell.
    RotationShells() { shell = engine::GameObject::Create("Shell")->AddComponent<Shell>(); }
    engine::Task<Shell*> GetShell(const std::string& name, engine::Vector3, engine::Quaternion rotation) override {
        names.push_back(name);
        rotations.push_back(rotation);
        co_return shell;
    }
    Shell* shell = nullptr;
    std::vector<std::string> names;
    std::vector<engine::Quaternion> rotations;
};

// Records the local prompts of the own helicopter, in order.
class HelicopterPrompts {
public:
    HelicopterPrompts() {
        // The dispatcher is given this object's address, so the destructor has to remove the same
        // id and handler pairs. A listener declared inside a test body goes away before the
        // fixture is torn down.
        for (EventId id : kIds) Dispatcher::Subscribe(id, {this, &HelicopterPrompts::On}, 3);
    }
    ~HelicopterPrompts() {
        for (EventId id : kIds) Dispatcher::Unsubscribe(id, {this, &HelicopterPrompts::On});
    }
    void On(EventId id, EventInfo* info) {
        // The cast yields null for a payload of another type, and such an event is written down as
        // "off". An id other than MissileThreat is labelled "flares", which holds because just two
        // ids are subscribed.
        const auto* flag = dynamic_cast<EventInfo_B*>(info);
        seen.push_back(std::string(id == EventId::MissileThreat ? "threat " : "flares ") + (flag != nullptr && flag->bool1 ? "on" : "off"));
    }
    std::vector<std::string> seen;

private:
    // Both loops walk this one list, so what is subscribed and what is unsubscribed cannot drift
    // apart.
    static constexpr EventId kIds[] = {EventId::MissileThreat, EventId::IRCMLaunchRequired};
};

// Adds scripted controls and a recording shell source to the tank battle fixture. Both are
// installed by address, and the destructor clears the links in its body, which runs before the
// members themselves are destroyed.
class HelicopterTest : public kr_test::TankUGBattle {
protected:
    HelicopterTest() {
        UpwardLink<FlightServices>::Install(&services);
        UpwardLink<VehicleShellServices>::Install(&shells);
    }
    ~HelicopterTest() override {
        UpwardLink<VehicleShellServices>::Install(nullptr);
        UpwardLink<FlightServices>::Install(nullptr);
    }

    // A helicopter of `actor` (0: this client) as player `playerId` at `at`, nose along +z.
    StickHelicopter* Spawn(std::int32_t actor, std::int32_t playerId, engine::Vector3 at) {
        auto* object = engine::GameObject::Create("Helicopter");
        object->transform()->SetPosition(at);
        // Half the size counts when reading the distances in the tests: the body reaches 1 unit
        // up, down and sideways, and 2 units ahead and behind.
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 2.0f, 4.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* turret = engine::GameObject::Create("Turret");
        turret->transform()->SetParent(object->transform(), false);
        auto* muzzle = engine::GameObject::Create("CannonEnd");
        muzzle->transform()->SetParent(turret->transform(), false);
        // The nose of the collider is at z = 2, so the muzzle sits 1 unit in front of it. The same
        // point serves the flares and the rockets.
        muzzle->transform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
        auto* helicopter = object->AddComponent<StickHelicopter>();
        helicopter->shipTransform = object->transform();
        helicopter->ircmLaunchPoint = muzzle->transform();
        helicopter->rocketLaunchPoints.emplace_back(muzzle->transform());
        helicopter->rocketThreatSound = audio::AudioClip::Create("threat", 1.0f);
        // SetUpAsBattle takes just the helicopter and an actor, so the player id goes in through
        // the payload. That payload is shared by all spawns and has to be written again before
        // each setup.
        links.battle.payload.VehicleData->playerId = playerId;
        SetUpAsBattle(*helicopter, actor != 0 ? actor : me);
        helicopter->rb = object->GetComponent<physics::Rigidbody>();
        helicopter->isAvailable = true;
        // Spawning for actor 0 makes the new helicopter the battle's own vehicle, and a second
        // such spawn takes that place from the first. Helicopters of other actors leave
        // `myVehicle` alone.
        if (actor == 0) {
            battle->myVehicle = helicopter;
            helicopter->CalcParameters();
        }
        return helicopter;
    }
    // A point `distance` ahead of `at`, `degrees` off +z to the right.
    static engine::Vector3 Ahead(engine::Vector3 at, float distance, float degrees) {
        // Zero degrees is +z, so the sine goes to x and the cosine to z. For a distance of 100 at
        // 24 degrees the offset is about (40.7, 0, 91.4); the height stays that of `at`.
        const float radians = degrees * engine::Mathf::Deg2Rad;
        return at + engine::Vector3{distance * std::sin(radians), 0.0f, distance * std::cos(radians)};
    }
    static engine::Vector3 LocalVelocity(const HelicopterController& helicopter) {
        // Turns the world velocity into the helicopter's own axes, so x reads as strafe and z as
        // forward flight whatever the heading.
        return helicopter.transform()->InverseTransformDirection(helicopter.rb->velocity());
    }
    // A solid box unless the caller changes it; the box is returned so that a test can turn it
    // into a trigger.
    static physics::BoxCollider* Wall(engine::Vector3 at, engine::Vector3 size, const char* layer = "Terrain") {
        auto* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(engine::LayerMask::NameToLayer(layer));
        wall->transform()->SetPosition(at);
        auto* box = wall->AddComponent<physics::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The event goes out locally, and the tests read the result with no Step in between, so they
    // count on the handlers having run by the time Send returns.
    void ShellState(bool active, std::int32_t victim, std::int32_t shellId, ShellType type = ShellType::Missile_SACLOS) {
        EventInfo_BIIII state(active, victim, 77, static_cast<std::int32_t>(type), shellId);
        Dispatcher::Send(EventId::ShellStateChanged, &state, Dispatcher::EventTargetType::Local);
    }

    HelicopterServices services;
    RotationShells shells;
};

// Accelerate is a static function, so this runs without a battle. What decides the rate is the
// direction relative to zero: 0.5 to -0.5 keeps the magnitude but counts as a reversal and takes
// the fast step to 0.42. From 0.95 the fast step would reach 1.03, and the result is held at the
// target, 1.0.
TEST(HelicopterInertiaTest, AnAxisEasesOffAtItsRatioAndBuildsUpOrReversesEightTimesFaster) {
    struct Row {
        const char* what;
        float from;
        float to;
        float expected;
    };
    // One step of 0.01 at ratio 1: 0.01 easing off, 0.08 otherwise.
    for (const Row& row : {Row{"released from 1", 1.0f, 0.0f, 0.99f}, Row{"released from -1", -1.0f, 0.0f, -0.99f},
                           Row{"pushed from 0", 0.0f, 1.0f, 0.08f}, Row{"reversed from 1", 1.0f, -1.0f, 0.92f},
                           Row{"reversed above zero", 0.5f, -0.5f, 0.42f}, Row{"held", 1.0f, 1.0f, 1.0f},
                           Row{"never past the target", 0.95f, 1.0f, 1.0f}}) {
        EXPECT_NEAR(HelicopterController::Accelerate(row.from, row.to, 0.01f, 1.0f), row.expected, 1e-5f) << row.what;
    }
}

TEST_F(HelicopterTest, FullInputsGiveTheirShareOfTheTopSpeedAndNoInputHovers) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    const float max = own->MaxSpeed();
    ASSERT_GT(max, 0.0f);
    // With gravity switched off in Spawn, a helicopter that drifts here is moved by its own
    // controls and not by a fall.
    Step(3.0);
    EXPECT_LT(own->rb->velocity().magnitude(), 1e-3f) << "released axes hover";

    struct Row {
        const char* what;
        // A pointer to a member lets the table name the axis to push, and `own->*row.axis` writes
        // it on the live helicopter.
        float StickHelicopter::* axis;
        engine::Vector3 share;
    };
    for (const Row& row : {Row{"forward", &StickHelicopter::y, {0.0f, 0.0f, 0.7f}},
                           Row{"strafe", &StickHelicopter::xAlt, {0.7f, 0.0f, 0.0f}},
                           Row{"climb", &StickHelicopter::yAlt, {0.0f, 0.55f, 0.0f}}}) {
        own->*row.axis = 1.0f;
        // Inertia builds the speed up gradually, so the speed is read after six seconds, when it
        // has settled. At full forward input the local z must then lie between 0.65 and 0.75 of
        // the top speed.
        Step(6.0);
        const engine::Vector3 local = LocalVelocity(*own);
        EXPECT_NEAR(local.x, row.share.x * max, 0.05f * max) << row.what;
        // The climb is taken from the world velocity, since a tipped or banked helicopter would
        // mix its forward or side speed into a local y.
        EXPECT_NEAR(own->rb->velocity().y, row.share.y * max, 0.05f * max) << row.what;
        EXPECT_NEAR(local.z, row.share.z * max, 0.05f * max) << row.what;
        own->*row.axis = 0.0f;
        // The released axis needs time to die away; without this pause the leftover speed would
        // show up in the next row's other two components.
        Step(10.0);
    }
}

TEST_F(HelicopterTest, MovingForwardTipsTheNoseDownAndStrafingBanks) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    own->y = 1.0f;
    Step(4.0);
    // The forward vector has unit length, so a y below -0.1 means the nose points at least about
    // 5.7 degrees under the horizon. The bank below is read from the right vector in the same way.
    EXPECT_LT(own->transform()->forward().y, -0.1f) << "the nose is down";
    own->y = 0.0f;
    own->xAlt = 1.0f;
    // Long enough for the forward tilt to fade and the bank to build up, since both pass through
    // the same inertia.
    Step(8.0);
    EXPECT_LT(own->transform()->right().y, -0.1f) << "the right side is down";
}

TEST_F(HelicopterTest, AWallWithinTenSlidesTheHelicopterAndACeilingStopsOnlyTheClimb) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    // The near face is at z = 7.5, inside the ten units named in the test. Pushing forward and
    // sideways together separates a slide from a full stop: z must stay under 7 while x goes
    // beyond 5.
    Wall({0.0f, 50.0f, 8.0f}, {100.0f, 100.0f, 1.0f});
    own->y = 1.0f;
    own->xAlt = 1.0f;
    Step(3.0);
    EXPECT_LT(own->transform()->position().z, 7.0f) << "the wall ahead stops the forward flight";
    EXPECT_GT(own->transform()->position().x, 5.0f) << "the helicopter slides along it";

    // Placed 200 units away on both horizontal axes, so the first wall plays no part here.
    StickHelicopter* climber = Spawn(0, me + 1, {-200.0f, 50.0f, -200.0f});
    // The underside is at 56.5 and the top of the helicopter at 51, a gap of 5.5. Holding the
    // height within 0.5 of 50 therefore shows that the climb is cut ahead of the ceiling and not
    // by touching it.
    Wall({-200.0f, 57.0f, -200.0f}, {40.0f, 1.0f, 40.0f}, "OutOfMap");
    climber->yAlt = 1.0f;
    Step(3.0);
    EXPECT_LE(climber->rb->velocity().y, 1e-3f);
    EXPECT_NEAR(climber->transform()->position().y, 50.0f, 0.5f) << "no climb under the ceiling";
    // The same ceiling is still in range, so a descent shows that just the upward part of the
    // motion is removed.
    climber->yAlt = -1.0f;
    Step(3.0);
    EXPECT_LT(climber->transform()->position().y, 49.0f) << "the descent goes on";
}

// The map's warning and playable areas are triggers on the boundary layer: a helicopter just outside
// one, as one sliding along the map's edge is, flies back in.
TEST_F(HelicopterTest, AnAreaTriggerOnTheBoundaryLayerIsNoWall) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    // The box begins at z = 5, nearer than the wall that stops the flight in the test above, so
    // being a trigger is what lets the helicopter through. Passing z = 10 puts it well inside.
    Wall({0.0f, 50.0f, 55.0f}, {100.0f, 100.0f, 100.0f}, "OutOfMap")->SetIsTrigger(true);
    own->y = 1.0f;
    Step(3.0);
    EXPECT_GT(own->transform()->position().z, 10.0f) << "the forward flight goes on into the area";
}

// The helicopter's own reading of the controls, under the joystick option with no control held.
TEST_F(HelicopterTest, TheDeviceTiltStrafesTheSliderClimbsAndAWindowZeroesEveryAxis) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    // The qualified names skip StickHelicopter's overrides and reach the reading under test.
    const auto strafe = [own] { return own->HelicopterController::XAxisAltControl(); };
    const auto climb = [own] { return own->HelicopterController::YAxisAltControl(); };
    struct Row {
        float tilt;
        float strafe;
    };
    // A tilt of 0.4 counts as none, 0.7 and -0.6 pass through at their own value without
    // rescaling, and 1.5 is held at 1. The rows place the dead zone's edge between 0.4 and 0.6 and
    // leave its exact place open.
    for (const Row row : {Row{0.4f, 0.0f}, Row{0.7f, 0.7f}, Row{-0.6f, -0.6f}, Row{1.5f, 1.0f}}) {
        engine::Input::SetAcceleration({row.tilt, -1.0f, 0.0f});
        EXPECT_FLOAT_EQ(strafe(), row.strafe) << "tilt " << row.tilt;
    }
    services.throttle = -0.6f;
    ProfileInfo::isSliderControl = false;
    EXPECT_FLOAT_EQ(climb(), 0.0f) << "the throttle counts only under the slider option";
    ProfileInfo::isSliderControl = true;
    EXPECT_FLOAT_EQ(climb(), -0.6f);

    struct Window : VehicleHudServices {
        bool IsWindowOnScreen() override { return true; }
    } window;
    UpwardLink<VehicleHudServices>::Install(&window);
    // The last tilt of 1.5 and the throttle of -0.6 are still set, so without the window the
    // strafe would read 1 and the climb -0.6. The zeros therefore come from the window.
    const float underWindow[] = {own->HelicopterController::XAxisControl(), own->HelicopterController::YAxisControl(), strafe(),
                                 climb()};
    // `window` lives on this function's stack, so the link must point back at the fixture's HUD
    // before the function returns. The values are copied first and checked last, with everything
    // restored in between.
    UpwardLink<VehicleHudServices>::Install(&links.hud);
    ProfileInfo::isSliderControl = true;  // the default
    engine::Input::SetAcceleration({});
    for (const float axis : underWindow) EXPECT_EQ(axis, 0.0f);
}

TEST_F(HelicopterTest, FlyingBackwardTurnsAsForwardUnlessTheInvertOptionIsOn) {
    struct Row {
        const char* what;
        float forward;
        bool invert;
        bool turnsRight;
    };
    std::int32_t playerId = me;
    float x = 0.0f;
    for (const Row& row : {Row{"forward", 1.0f, false, true}, Row{"backward", -1.0f, false, true},
                           Row{"backward, inverted", -1.0f, true, false}}) {
        ProfileInfo::isInvert = row.invert;
        // Each row flies a new helicopter with its own player id, 100 units further along x, so
        // that no speed, heading or contact carries over from the row before.
        StickHelicopter* own = Spawn(0, playerId++, {x, 50.0f, 0.0f});
        x += 100.0f;
        own->y = row.forward;
        own->x = 1.0f;
        Step(2.0);
        // The nose starts along +z, so a positive x of the forward vector is a turn to the right.
        // Without the option the same stick turns the nose the same way in both flight directions.
        EXPECT_EQ(own->transform()->forward().x > 0.0f, row.turnsRight) << row.what;
        engine::Object::DestroyImmediate(own->gameObject());
    }
    // The option is a static that outlives the test, so it is put back for the tests that follow.
    ProfileInfo::isInvert = false;
}

// Each physics step turns the rotor by its speed between 576 degrees a second at a hover and 1008 at
// the top speed, by the share of the top speed the helicopter flies at.
TEST_F(HelicopterTest, TheRotorTurnsFasterWithTheShareOfTheTopSpeed) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    auto* blades = engine::GameObject::Create("MainRotor");
    blades->transform()->SetParent(own->transform(), false);
    auto* rotor = blades->AddComponent<Rotor>();
    auto* animation = own->gameObject()->AddComponent<HelicopterAnimationController>();
    animation->rotors.emplace_back(rotor);
    own->animationController = animation;
    // Runs one physics step and measures the turn it made. Angle has no sign and tops out at 180
    // degrees; the fastest step is 1008 × 0.02 = 20.16 degrees, so the reading cannot fold over.
    const auto stepTurn = [&] {
        const engine::Quaternion before = blades->transform()->localRotation();
        Step(0.02);
        return engine::Quaternion::Angle(before, blades->transform()->localRotation());
    };
    EXPECT_NEAR(stepTurn(), 576.0f * 0.02f, 0.2f) << "at a hover";
    own->y = 1.0f;
    Step(8.0);
    // Read before the measured step, when the speed has settled. At a share of 0.7, for example,
    // the rotor does 576 + 432 × 0.7 = 878.4 degrees a second, or about 17.6 degrees in the step.
    const float share = own->AccelerationProgress();
    ASSERT_GT(share, 0.5f);
    EXPECT_NEAR(stepTurn(), (576.0f + (1008.0f - 576.0f) * share) * 0.02f, 0.3f) << "at " << share << " of the top speed";
}

TEST_F(HelicopterTest, OnlyAnotherLivingVehicleWithinFourRadarRangesAndTwentyFiveDegreesIsCaptured) {
    const engine::Vector3 at{0.0f, 50.0f, 0.0f};
    StickHelicopter* own = Spawn(0, me, at);
    struct Row {
        const char* what;
        engine::Vector3 position;
        bool captured;
    };
    std::int32_t playerId = 30;
    for (const Row& row : {Row{"ahead", Ahead(at, 100.0f, 0.0f), true}, Row{"24 degrees off", Ahead(at, 100.0f, 24.0f), true},
                           Row{"26 degrees off", Ahead(at, 100.0f, 26.0f), false},
                           Row{"within four radar ranges", Ahead(at, 4.0f * kHelicopterRadarRange - 1.0f, 0.0f), true},
                           Row{"beyond four radar ranges", Ahead(at, 4.0f * kHelicopterRadarRange + 1.0f, 0.0f), false}}) {
        StickHelicopter* other = Spawn(peer->Actor(), playerId++, row.position);
        // Starts each row afresh from the helicopter's own limit, so one row's candidate cannot
        // affect the next. The limit is a squared distance.
        float best = own->sqrMaxAimDistance;
        EXPECT_EQ(own->TargetCanBeCaptured(other, best), row.captured) << row.what;
        // Removed at once, so that the Aiming calls further down do not find the targets of these
        // rows.
        engine::Object::DestroyImmediate(other->gameObject());
    }
    float best = own->sqrMaxAimDistance;
    EXPECT_FALSE(own->TargetCanBeCaptured(own, best));
    EXPECT_FALSE(own->TargetCanBeCaptured(nullptr, best));

    StickHelicopter* far = Spawn(peer->Actor(), 40, Ahead(at, 200.0f, 0.0f));
    own->Aiming();
    ASSERT_EQ(own->Target(), far);
    // This one is four times nearer and just 5 degrees off the nose, so it meets the capture
    // limits; it is passed over because a target is already held.
    Spawn(peer->Actor(), 41, Ahead(at, 50.0f, 5.0f));
    own->Aiming();
    EXPECT_EQ(own->Target(), far) << "a held target stays while a nearer one comes";
    own->SetIsCrashing(true);
    own->Aiming();
    EXPECT_EQ(own->Target(), nullptr) << "a crashing helicopter aims at nothing";
}

TEST_F(HelicopterTest, UnaimedShotsSpreadWithinThreeQuartersOfADegreePerAngle) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    Weapon* gun = own->GetWeapon(ShellType::Usual);
    ASSERT_NE(gun, nullptr);
    // Three angles of at most 0.75 degrees each turn the shot by at most 0.75 × √3 off the muzzle.
    const float bound = HelicopterController::AIM_MAX_INACCURACY_ANGLE * std::sqrt(3.0f) + 1e-2f;
    float widest = 0.0f;
    for (int shot = 0; shot < 200; ++shot) {
        // The gun is made ready by hand before each shot; otherwise reloading would refuse the
        // fire and the assertion below would end the test.
        gun->InstantReload();
        gun->SetIsReloaded(true);
        // Taken anew for every shot, as the reference from which that shot's deviation is
        // measured.
        const engine::Quaternion muzzle = own->shootEffectPoints.front()->rotation();
        ASSERT_TRUE(own->PrimaryFire());
        widest = std::max(widest, engine::Quaternion::Angle(muzzle, shells.rotations.back()));
    }
    EXPECT_LE(widest, bound);
    // Shots with no spread at all would also pass the upper bound, so this lower one proves that
    // the spread is applied. The upper bound is 0.75 × 1.732 + 0.01, about 1.31 degrees.
    EXPECT_GT(widest, 0.3f) << "the shots spread";
}

TEST_F(HelicopterTest, FlaresGoOnATriplePressOrOnOnePressUnderAThreatWhileTheDecoyIsReady) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    // Marks the first entry of the tutorial map as done, whichever it is; the map must hold at
    // least one entry for this to be valid.
    ProfileInfo::accomplishedTutorials.begin()->second = true;
    struct Row {
        const char* what;
        std::int32_t presses;
        bool threat;
        bool launched;
    };
    for (const Row& row : {Row{"one press", 1, false, false}, Row{"two presses", 2, false, false},
                           Row{"the third press", 3, false, true}, Row{"one press under a threat", 1, true, true}}) {
        services.presses = row.presses;
        own->threats.clear();
        // Any entry in `threats` counts as a missile on its way, and then a single press is
        // enough.
        if (row.threat) own->threats[5] = 77;
        EXPECT_EQ(own->IsRequireIRCMLaunch(true), row.launched) << row.what;
    }
    // The last row leaves one press and one threat in force, which would launch flares. The
    // refusal below therefore comes from the decoy's reload.
    own->GetWeapon(ShellType::IRCM)->RegisterShot();
    EXPECT_FALSE(own->IsRequireIRCMLaunch(true)) << "the decoy reloads";
    EXPECT_FALSE(own->IsRequireIRCMLaunch(false)) << "no press";
}

TEST_F(HelicopterTest, TwoMissilesRaiseTheWarningOnceAndEachEndAsksNoMoreFlaresTillTheLastEndsIt) {
    StickHelicopter* own = Spawn(0, me, {0.0f, 50.0f, 0.0f});
    HelicopterPrompts prompts;
    ShellState(true, me, 1);
    ShellState(true, me, 2);
    // The start of missile 2 is repeated and then a flare is reported: neither adds a threat or a
    // prompt, so two entries and two pairs of prompts remain.
    ShellState(true, me, 2);
    ShellState(true, me, 3, ShellType::IRCM);
    EXPECT_EQ(own->threats.size(), 2u);
    EXPECT_EQ(prompts.seen, (std::vector<std::string>{"threat on", "flares on", "threat on", "flares on"}));
    const auto* alarm = own->GetComponent<audio::AudioSource>();
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->isPlaying()) << "the threat loop plays";
    // Launching a flare silences the loop while both missiles are still in `threats`; the entries
    // go when each shell's end is reported.
    Dispatcher::SendLocalEvent(EventId::IRCMLaunched);
    EXPECT_FALSE(alarm->isPlaying()) << "a flare stops it";
    prompts.seen.clear();
    ShellState(false, me, 1);
    EXPECT_EQ(prompts.seen, (std::vector<std::string>{"flares off"})) << "one missile still flies";
    ShellState(false, me, 2);
    // Every ended missile withdraws the flare prompt, but the threat prompt goes off when the map
    // becomes empty, after the flare prompt.
    EXPECT_EQ(prompts.seen, (std::vector<std::string>{"flares off", "flares off", "threat off"}));
    EXPECT_TRUE(own->threats.empty());
}

// This client is B, the helicopter's owner; peer a is A, the attacker; peer c is C, a bystander.
class HelicopterCrashTest : public HelicopterTest {
protected:
    HelicopterCrashTest() {
        c = &room.AddPeer("c", "app", "v1");
        c->JoinRoom("r");
        // Gives the join time to go through, so that `c` has its actor number before a helicopter
        // is spawned for it.
        Step(0.1);
        attacker = Spawn(peer->Actor(), peer->Actor(), {50.0f, 20.0f, 0.0f});
        bystander = Spawn(c->Actor(), c->Actor(), {-50.0f, 20.0f, 0.0f});
        // In this fixture each helicopter's player id equals its owner's actor number. Just this
        // one is spawned for actor 0, so it is the battle's own vehicle.
        own = Spawn(0, me, {0.0f, 20.0f, 0.0f});
        // The armour matches the 100 damage the tests send, so a single Hit brings it to zero and
        // starts the crash.
        own->SetMaxArmor(100);
        own->SetArmor(100);
        GameData::SetCurrentGame(Game::Gorvint);
        Dispatcher::Subscribe(EventId::HelicopterKilled, {this, &HelicopterCrashTest::OnCredited}, 3);
        Dispatcher::Subscribe(EventId::TankKilled, {this, &HelicopterCrashTest::OnExploded}, 3);
    }
    ~HelicopterCrashTest() override {
        Dispatcher::Unsubscribe(EventId::HelicopterKilled, {this, &HelicopterCrashTest::OnCredited});
        Dispatcher::Unsubscribe(EventId::TankKilled, {this, &HelicopterCrashTest::OnExploded});
    }
    void OnCredited(EventId, EventInfo* info) { credits.push_back(dynamic_cast<EventInfo_IIV*>(info)->int2); }
    void OnExploded(EventId, EventInfo* info) { explosions.push_back(dynamic_cast<EventInfo_III*>(info)->int2); }
    // Damage to this client's helicopter as the attacker's client sends it.
    void Hit(net::ScriptedPeer& from, std::int32_t attackerId, std::int32_t damage) {
        auto hit = std::make_shared<EventInfo_U>();
        // Victim, damage and attacker come first. The sending peer is a separate argument, so who
        // raises the event and who is named as attacker are chosen independently. The Step
        // delivers the event, so each Hit also moves the battle on by 0.02 seconds.
        hit->objects.assign({me, damage, attackerId, 0, 1, engine::Vector3::zero()});
        from.RaiseEvent(1, NetEvent(EventId::TankTakesDamage, hit));
        Step(0.02);
    }
    static int Received(const net::ScriptedPeer& peer, EventId id) {
        int count = 0;
        for (std::int32_t received : EventIds(peer)) count += received == static_cast<std::int32_t>(id) ? 1 : 0;
        return count;
    }

    net::ScriptedPeer* c = nullptr;
    StickHelicopter* attacker = nullptr;
    StickHelicopter* bystander = nullptr;
    StickHelicopter* own = nullptr;
    std::vector<std::int32_t> credits;
    std::vector<std::int32_t> explosions;
};

TEST_F(HelicopterCrashTest, TheKillIsCreditedToTheLastAttackerAsTheCrashBeginsAndExplodesOnceAtTheGround) {
    Hit(*peer, peer->Actor(), 100);
    EXPECT_TRUE(own->IsCrashing());
    EXPECT_TRUE(own->IsAvailable()) << "no explosion where it was hit";
    EXPECT_EQ(credits, (std::vector<std::int32_t>{peer->Actor()}));
    EXPECT_TRUE(explosions.empty());
    // A hit from C during the fall checks that the kill stays with A: neither the credit nor the
    // explosion may name the later attacker.
    Hit(*c, c->Actor(), 10);
    Step(0.94);
    // The two hits and this wait make 0.02 + 0.02 + 0.94 = 0.98 seconds since the first shot was
    // sent.
    EXPECT_NEAR(own->crashStrength, 0.75f, 0.03f) << "about a second into the fall";
    EXPECT_TRUE(explosions.empty()) << "still falling";
    ASSERT_TRUE([&] {
        // Stops at the first explosion and gives up after 500 frames, ten seconds, so a crash that
        // never ends fails the assertion instead of looping on.
        for (int frame = 0; frame < 500 && explosions.empty(); ++frame) Step(0.02);
        return !explosions.empty();
    }());
    // Leaves time for a second explosion or credit to turn up before the counts are checked.
    Step(0.5);
    EXPECT_EQ(credits.size(), 1u);
    EXPECT_EQ(explosions, (std::vector<std::int32_t>{peer->Actor()})) << "one explosion naming A, not the later hitter";
    EXPECT_TRUE(own->IsExploded());
    // Each peer must have received both events exactly once, so the single kill holds for the
    // whole room and not just for the local listeners.
    for (const net::ScriptedPeer* other : {peer, c}) {
        EXPECT_EQ(Received(*other, EventId::HelicopterKilled), 1);
        EXPECT_EQ(Received(*other, EventId::TankKilled), 1);
    }

    own->Respawn({0.0f, 20.0f, 0.0f}, engine::Quaternion::identity(), true);
    EXPECT_FALSE(own->IsCrashing());
    EXPECT_FALSE(own->rb->useGravity());
    EXPECT_TRUE(own->threats.empty());
}

TEST_F(HelicopterCrashTest, ACrashThatTouchesNothingEndsAsAContactAfterTenSeconds) {
    // Transform and body are moved together and given a moment to settle. From this height a
    // ten-second fall under ordinary gravity covers some 490 units, so the ground is out of reach
    // and the time limit has to end the crash.
    own->transform()->SetPosition({0.0f, 100000.0f, 0.0f});
    own->rb->MovePosition({0.0f, 100000.0f, 0.0f});
    Step(0.04);
    Hit(*peer, peer->Actor(), 100);
    // Together with the Hit's own step this is 9.52 seconds, just short of the limit; the next
    // second carries it to 10.52, past it. The log line tells this ending from a real contact.
    Step(9.5);
    EXPECT_TRUE(explosions.empty());
    Step(1.0);
    EXPECT_EQ(explosions.size(), 1u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "the crash touched nothing"));
}

TEST_F(HelicopterCrashTest, BurstsAndLaunchesFromABystanderOrOfAnUnknownKindChangeNothing) {
    // C names this client's player in both events without owning it, so the receiving side has to
    // compare the sender with the vehicle's owner.
    c->RaiseEvent(1, NetEvent(EventId::StartBurstAimedFire, std::make_shared<EventInfo_III>(me, 0, -1)));
    c->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed,
                              std::make_shared<EventInfo_IIIV>(me, 2, -1, engine::Vector3::zero())));
    const std::int32_t a = peer->Actor();
    // The numbers after the player are the shell type and the target. A owns this vehicle, so here
    // the type 0 is what gets the launch dropped, and in the next event it is the point's NaN.
    peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed, std::make_shared<EventInfo_IIIV>(a, 0, -1, engine::Vector3::zero())));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed, std::make_shared<EventInfo_IIIV>(a, 2, me, engine::Vector3{nan, 0.0f, 0.0f})));
    Step(0.1);
    EXPECT_FALSE(own->Burst());
    EXPECT_TRUE(shells.names.empty()) << "nothing launched";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "a launch (600) dropped: shell type 0, target -1"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, fmt::format("a launch (600) dropped: shell type 2, target {0}", me)))
        << "a point that is not a number";

    // The same peer now sends well-formed events for its own vehicle. That they take effect shows
    // that the drops above depend on the content and the sender, and not on these event kinds as
    // such.
    peer->RaiseEvent(1, NetEvent(EventId::SecondaryWeaponUsed, std::make_shared<EventInfo_IIIV>(a, 3, -1, engine::Vector3::zero())));
    peer->RaiseEvent(1, NetEvent(EventId::StartBurstAimedFire, std::make_shared<EventInfo_III>(a, 0, me)));
    Step(0.1);
    EXPECT_TRUE(attacker->Burst()) << "the owner's burst counts";
    EXPECT_EQ(attacker->currentVictimId, me);
    // Nothing was launched before, as checked above, so the first recorded name belongs to this
    // flare.
    EXPECT_EQ(shells.names.front(), "Shell_IRCM") << "the owner's flare is launched here too";
}

TEST_F(HelicopterCrashTest, FireShowsFromHalfTheArmourAndSmokeFromTwoFifthsOnTheOwnHelicopter) {
    own->qualityLevel = 2;
    own->fireEffect = engine::GameObject::Create("Fire");
    own->smokeEffect = engine::GameObject::Create("Smoke");
    struct Row {
        std::int32_t armor;
        bool fire;
        bool smoke;
    };
    // The maximum is 100, so the pairs 51 and 50, and 41 and 40, sit on either side of the two
    // limits and show that each limit itself already counts.
    for (const Row row : {Row{100, false, false}, Row{51, false, false}, Row{50, true, false}, Row{41, true, false},
                          Row{40, true, true}}) {
        own->SetArmor(row.armor);
        own->SetDamageEffects();
        EXPECT_EQ(own->fireEffect->activeSelf(), row.fire) << "armour " << row.armor;
        EXPECT_EQ(own->smokeEffect->activeSelf(), row.smoke) << "armour " << row.armor;
    }
    // The armour is still 40 from the last row, at which the fire was burning, so the lower
    // quality level is what puts it out.
    own->qualityLevel = 1;
    own->SetDamageEffects();
    EXPECT_FALSE(own->fireEffect->activeSelf()) << "not at the lowest quality";
    attacker->fireEffect = engine::GameObject::Create("Fire");
    attacker->qualityLevel = 2;
    // Low armour and the same quality level that showed fire above: what differs is that this
    // helicopter belongs to another player.
    attacker->SetArmor(10);
    attacker->SetDamageEffects();
    EXPECT_FALSE(attacker->fireEffect->activeSelf()) << "another player's copy";
}

// The angle, signed, of the part of `turn` about the local `axis` (its twist).
float TwistDegrees(engine::Quaternion turn, engine::Vector3 axis) {
    // A unit quaternion holds the axis times the sine of half the angle, and its cosine in w;
    // `axis` must have unit length. For 5 degrees about the vertical, y is 0.0436 and w is 0.9990,
    // which gives 5 again. The negated form of that turn would come out as -355 without the flip.
    const float hemisphere = turn.w < 0.0f ? -1.0f : 1.0f;  // q and -q are the same turn
    const float along = hemisphere * (turn.x * axis.x + turn.y * axis.y + turn.z * axis.z);
    return 2.0f * std::atan2(along, hemisphere * turn.w) * engine::Mathf::Rad2Deg;
}

// High in the air, where nothing ends the fall: at full strength one frame of 0.02 s turns the
// helicopter 5 degrees about its own vertical, and it rolls the way of the turn axis's sign.
TEST_F(HelicopterCrashTest, AtFullStrengthTheCrashSpinsAt250DegreesASecondAndRollsByTheTurnAxisSign) {
    std::vector<float> rolls;
    for (const float turn : {0.0f, -1.0f}) {
        // The second pass starts with the helicopter still crashing from the first, so the respawn
        // has to clear the crash before a new hit can begin another.
        own->Respawn({0.0f, 100000.0f, 0.0f}, engine::Quaternion::identity(), true);
        own->rb->MovePosition({0.0f, 100000.0f, 0.0f});
        // Set before the hit, so the crash finds the turn axis already held when it begins.
        own->x = turn;
        Step(0.04);
        Hit(*peer, peer->Actor(), 100);
        ASSERT_TRUE(own->IsCrashing());
        Step(1.5);
        EXPECT_FLOAT_EQ(own->crashStrength, 1.0f);
        const engine::Quaternion before = own->transform()->rotation();
        Step(0.02);
        // With the inverse of the old rotation on the left, the difference is expressed in the
        // helicopter's own axes as they were before the step, so up and forward below are its own
        // and not the world's. The expected 5 degrees is 250 × 0.02.
        const engine::Quaternion turned = engine::Quaternion::Inverse(before) * own->transform()->rotation();
        // A held turn input also swings the attitude's goal aside, so the full spin shows without one.
        if (turn == 0.0f) {
            EXPECT_NEAR(TwistDegrees(turned, engine::Vector3::up()), 5.0f, 0.5f);
        }
        rolls.push_back(TwistDegrees(turned, engine::Vector3::forward()));
    }
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_GT(rolls[0], 0.0f) << "a turn axis of 0 rolls as a positive one";
    EXPECT_LT(rolls[1], 0.0f) << "a negative turn axis rolls the other way";
}

TEST_F(HelicopterCrashTest, TouchingTheGroundWhileFlyingFreezesTheRotationAndLeavingItFreesIt) {
    const auto frozen = [this] {
        const auto freeze = static_cast<std::int32_t>(physics::RigidbodyConstraints::FreezeRotation);
        // The freeze value is a mask, and comparing with the whole of it demands every rotation
        // bit; a test for non-zero would also accept a body frozen about a single axis.
        return (static_cast<std::int32_t>(own->rb->constraints()) & freeze) == freeze;
    };
    own->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    own->rb->MovePosition({0.0f, 3.0f, 0.0f});
    own->yAlt = -1.0f;
    Step(3.0);
    // The collider is 2 high, so on ground at height 0 the centre rests at about 1, and 1.2 leaves
    // a little slack.
    EXPECT_LT(own->transform()->position().y, 1.2f) << "it sits on the ground";
    EXPECT_TRUE(frozen());
    // Contact ends a crash with an explosion, but in normal flight the same contact just holds the
    // rotation.
    EXPECT_FALSE(own->IsExploded());
    own->yAlt = 1.0f;
    Step(2.0);
    EXPECT_GT(own->transform()->position().y, 2.0f);
    EXPECT_FALSE(frozen());
}

}  // namespace
