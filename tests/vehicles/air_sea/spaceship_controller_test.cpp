// The spaceship's flight in fixed steps: the nudge after a contact, only with pitch input and only
// for a third of a second, and the stabiliser's levelling, which removes the roll alone; its fire
// input from either of its two buttons.
#include "src/vehicles/air_sea/spaceship_controller.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/custom_controller.h"
#include "platform/input/input_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "src/battle/battle_controller.h"
#include "src/core/input.h"
#include "src/core/title_lookup.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// The stick is replaced by two plain fields, so a test sets the pitch or turn input directly.
class StickShip : public SpaceshipController {
public:
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }

    float x = 0.0f;
    float y = 0.0f;
};

// Puts a player's spaceship in a joined battle at a fixed speed of 50 with no acceleration. The
// references to the body and the transform are filled in by hand before MovePlayer is called
// directly.
class SpaceshipFlightTest : public kr_test::VehicleTest {
protected:
    SpaceshipFlightTest() {
        Join(false);
        auto* object = engine::GameObject::Create("Ship");
        object->AddComponent<physics::BoxCollider>()->SetSize({4.0f, 1.0f, 6.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        ship = object->AddComponent<StickShip>();
        SetUpPlayerVehicle(*ship, battle->myPlayerId);
        ship->rb = object->GetComponent<physics::Rigidbody>();
        ship->shipTransform = object->transform();
        ship->data->speed = 100.0f;
        ship->currentSpeed = 50.0f;
        ship->acceleration = 0.0f;
    }

    // The ship's velocity along its own up axis after one step.
    float VerticalVelocity() {
        // The dot product with the ship's up axis leaves out the forward flight, so the nudge can
        // be read alone.
        ship->MovePlayer();
        return engine::Vector3::Dot(ship->rb->velocity(), ship->transform()->up());
    }

    kr_test::VehicleLinksFake links;
    StickShip* ship = nullptr;
};

TEST_F(SpaceshipFlightTest, PitchInputWithinAThirdOfASecondOfAContactNudgesAlongTheShipsVertical) {
    Frames(1, 0.1f);
    // Marks a contact at the present moment. The three rows run no frame, so for all of them no
    // time has passed since.
    ship->lastCollisionTime = engine::Time::time();
    struct Row {
        float pitch, vertical;
    };
    // The direction follows the sign of the pitch input and the size does not follow its amount: 1
    // gives -10, and -0.5 gives the full 10 the other way. Without input there is no nudge.
    for (const Row row : {Row{1.0f, -10.0f}, Row{-0.5f, 10.0f}, Row{0.0f, 0.0f}}) {
        ship->y = row.pitch;
        EXPECT_NEAR(VerticalVelocity(), row.vertical, 1e-3f) << row.pitch;
    }
    // Four frames of 0.1 s bring the clock to 0.4 s after the contact, past the third of a second.
    Frames(4, 0.1f);
    ship->y = 1.0f;
    EXPECT_NEAR(VerticalVelocity(), 0.0f, 1e-3f) << "0.4 s after the contact";
}

// "Fire Primary" or "Launch IRCM": held counts every frame with continuous fire, else only the
// frame it went down.
TEST_F(SpaceshipFlightTest, EitherFireButtonFiresHeldWithContinuousFireElseOnceAPress) {
    input::InputManager inputs;
    input::CustomController& touch = inputs.AddCustomController("Touch", "touchController");
    touch.AddButton(0, "Fire Usual");
    touch.AddButton(3, "Fire IRCM");
    const std::int32_t primary = inputs.AddAction("Fire Primary", input::ActionType::Button);
    const std::int32_t decoy = inputs.AddAction("Launch IRCM", input::ActionType::Button);
    input::Player& player = inputs.AddPlayer("Player0");
    player.AddController(touch);
    // The map refers to the buttons by the order they were added, so the second one is 1 here
    // although it was added with the number 3. The category is taken from the current interface,
    // so the map belongs to the one in use.
    player.AddMap({std::string(Kroval::Input::CategoryOf(TitleLookup::CurInterface())), "Default", input::ControllerType::Custom,
                   touch.id(), true, {{primary, input::ElementType::Button, 0}, {decoy, input::ElementType::Button, 1}}});
    struct Row {
        const char* button;
        bool continuous;
        bool secondFrame;
    };
    for (const Row row : {Row{"Fire Usual", true, true}, Row{"Fire IRCM", true, true}, Row{"Fire Usual", false, false},
                          Row{"Fire IRCM", false, false}}) {
        // Each row goes through one press: nothing before it, true on the frame it goes down, and
        // on the next frame true only with continuous fire.
        ship->continuousFire = row.continuous;
        EXPECT_FALSE(ship->FireButtonPressed());
        touch.SetButtonValue(row.button, true);
        Frames(1);
        EXPECT_TRUE(ship->FireButtonPressed()) << row.button;
        Frames(1);
        EXPECT_EQ(ship->FireButtonPressed(), row.secondFrame) << row.button << " held";
        touch.SetButtonValue(row.button, false);
        // The release needs a frame of its own; otherwise the next row's first check would still
        // see the old press.
        Frames(1);
    }
}

TEST_F(SpaceshipFlightTest, TheStabiliserLevelsTheRollAndKeepsHeadingAndPitch) {
    ship->transform()->SetRotation(engine::Quaternion::Euler(-20.0f, 40.0f, 30.0f));
    // Started twice on purpose: a second call while the first is running must not disturb the
    // levelling or leave the flag set afterwards.
    ship->StartRoutine(ship->Stabilization());
    ship->StartRoutine(ship->Stabilization());
    EXPECT_TRUE(ship->isStabilizing);
    For(1.0f, 0.02f);
    EXPECT_FALSE(ship->isStabilizing) << "ends once level";
    const engine::Vector3 euler = ship->transform()->eulerAngles();
    // Folds the angle into the range around 0, so a roll just below a full turn counts as nearly
    // level: 359.95 becomes 179.95 and then -0.05.
    EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0.0f, 0.1f);
    EXPECT_NEAR(euler.y, 40.0f, 0.1f);
    // The pitch of -20 degrees reads back as 340.
    EXPECT_NEAR(euler.x, 340.0f, 0.1f);
}

TEST_F(SpaceshipFlightTest, JetsFollowTheSpeedAboveTheLowestLevelAndTrailsShowFromThirtyPercent) {
    auto* effects = engine::GameObject::Create("Effects");
    effects->transform()->SetParent(ship->transform(), false);
    render::ParticleSystem* made[3] = {};
    const char* names[3] = {"Engines", "Glows", "Trails"};
    // Builds the tree the ship collects from: a named group under Effects, with one particle
    // system inside each. Index 0 is the jet, 1 the glow and 2 the trail.
    for (int i = 0; i < 3; ++i) {
        auto* group = engine::GameObject::Create(names[i]);
        group->transform()->SetParent(effects->transform(), false);
        auto* system = engine::GameObject::Create("System");
        system->transform()->SetParent(group->transform(), false);
        made[i] = system->AddComponent<render::ParticleSystem>();
    }
    ship->trailEffects = {made[2]};

    // At level 0 collecting switches the glows off, and the jet keeps a fixed alpha of 50 / 255,
    // about 0.196.
    ship->qualityLevel = 0;
    ship->CollectEffects();
    EXPECT_FALSE(made[1]->gameObject()->activeSelf()) << "no glows at the lowest level";
    ship->DrawEngineJets();
    EXPECT_FLOAT_EQ(made[0]->startColor().a, 50.0f / 255.0f) << "whatever the speed";

    // The effects are not collected again: DrawEngineJets goes by the level as it stands at the
    // call.
    ship->qualityLevel = 3;
    struct Row {
        float speed;
        bool trail;
        float jetAlpha;
    };
    // The alpha is 0.3 times the speed over 50, so 15 gives 0.09 and 50 gives 0.3. The trail's
    // threshold of 30 percent belongs to the shown side: 14.9 hides it and 15 shows it.
    for (const Row row : {Row{14.9f, false, 0.3f * 14.9f / 50.0f}, Row{0.3f * 50.0f, true, 0.09f}, Row{50.0f, true, 0.3f}}) {
        ship->currentSpeed = row.speed;
        ship->DrawEngineJets();
        EXPECT_EQ(made[2]->gameObject()->activeSelf(), row.trail) << row.speed;
        EXPECT_NEAR(made[0]->startColor().a, row.jetAlpha, 1e-4f) << row.speed;
        EXPECT_NEAR(made[1]->startColor().a, row.jetAlpha, 1e-4f) << row.speed;
    }
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Cannot collect"));
}

}  // namespace
