// The own vehicle's turret: centring, the axis step and the start and stop events.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/custom_controller.h"
#include "platform/input/input_manager.h"
#include "platform/net/network.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/title_lookup.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/weapons/aiming_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Lets a test place the turret and dictate its axis. While `axis` is empty the real input path is
// used; a set 0 is different, it means a stick at rest.
class TurnTurretVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turretPart; }
    float TurretAxisControl() override { return axis ? *axis : TestVehicle::TurretAxisControl(); }

    engine::Transform* turretPart = nullptr;
    std::optional<float> axis;
};

class VehicleTurretTest : public kr_test::VehicleTest {
protected:
    // The player set-up has to come before the speed is written, since it provides `data`. The
    // subscriptions come before the first frame, so a rotation event sent during that frame is
    // recorded too.
    VehicleTurretTest() {
        Join(false);
        vehicle = engine::GameObject::Create("Vehicle")->AddComponent<TurnTurretVehicle>();
        SetUpPlayerVehicle(*vehicle, net::Network::LocalPlayer().ActorNumber);
        vehicle->turretPart = engine::GameObject::Create("Turret")->transform();
        vehicle->turretPart->SetParent(vehicle->transform(), false);
        vehicle->data->speed = 2.0f;                  // MaxSpeed 1
        vehicle->turretRotationSpeedQualifier = 20.0f;  // × speed ratio 2: 40 degrees a second
        for (const EventId id : {EventId::StartTurretRotation, EventId::StopTurretRotation}) {
            Dispatcher::Subscribe(id, Dispatcher::EventSubscribeHandler([this](EventId seen, EventInfo*) {
                                      // Kept as plain numbers so that the tests can compare the
                                      // whole sequence: 139 is the start, 140 the stop.
                                      events.push_back(static_cast<int>(seen));
                                  }),
                                  3);
        }
        Frames(1);  // frames of 0.1 s: a step of at most 4 degrees
    }
    // The local yaw can read 350 where -10 is meant, so callers fold angles and differences with
    // std::remainder before comparing them.
    float Yaw() const { return vehicle->turretPart->localEulerAngles().y; }

    kr_test::VehicleLinksFake links;
    TurnTurretVehicle* vehicle = nullptr;
    std::vector<int> events;
};

// From 350 degrees the short way to zero is +10. With at most 4 degrees a call that takes at least
// three calls; the bound of 10 keeps the loop from running forever if the centring never ends.
TEST_F(VehicleTurretTest, CentringTurnsBackTheShortWayAndEndsAtZero) {
    vehicle->turretPart->SetLocalRotation(engine::Quaternion::Euler(0.0f, 350.0f, 0.0f));
    // Zero is set on purpose: any movement of the axis would cancel the centring.
    vehicle->axis = 0.0f;
    vehicle->SetTurretCentering(true);
    float turned = 0.0f;
    for (int frame = 0; frame < 10 && vehicle->TurretCentering(); ++frame) {
        const float before = Yaw();
        vehicle->TurretRotation();
        // Folds the jump at the full circle: going from 358 to 0 is a raw difference of -358,
        // which becomes a step of +2.
        const float step = std::remainder(Yaw() - before, 360.0f);
        EXPECT_LE(step, 4.0f + 1e-3f);
        EXPECT_GE(step, 0.0f);
        turned += step;
    }
    EXPECT_FALSE(vehicle->TurretCentering());
    EXPECT_NEAR(turned, 10.0f, 0.01f);
    EXPECT_NEAR(std::remainder(Yaw(), 360.0f), 0.0f, 0.01f);

    vehicle->SetTurretCentering(true);
    vehicle->axis = 1.0f;  // moving the turret cancels the centring
    vehicle->TurretRotation();
    EXPECT_FALSE(vehicle->TurretCentering());
}

// The check for a change runs before the turn within a call, so an event trails the movement that
// causes it. Several calls in each phase leave room for the event to arrive and for a wrong repeat
// to show up in the list.
TEST_F(VehicleTurretTest, StartAndStopAreSentOnlyWhenTheTurretChanges) {
    vehicle->axis = 0.0f;
    vehicle->TurretRotation();  // still from the first frame: stopped
    vehicle->TurretRotation();
    vehicle->axis = 2.0f;
    vehicle->TurretRotation();  // turns after its check
    vehicle->TurretRotation();
    vehicle->TurretRotation();
    vehicle->axis = 0.0f;
    vehicle->TurretRotation();
    vehicle->TurretRotation();
    vehicle->TurretRotation();
    EXPECT_EQ(events, (std::vector<int>{140, 139, 140}));
}

TEST_F(VehicleTurretTest, TheAxisGivesNothingWhileABattleWindowIsShown) {
    struct Window : VehicleHudServices {
        bool IsWindowOnScreen() override { return true; }
    } window;
    UpwardLink<VehicleHudServices>::Install(&window);
    // The qualified call skips the override in TurnTurretVehicle and reaches the real axis code,
    // even though the object is of the derived class.
    EXPECT_FLOAT_EQ(vehicle->TestVehicle::TurretAxisControl(), 0.0f);
    EXPECT_FALSE(vehicle->IsRequirePrimaryFire());
    // The link was given the address of a local object, so the fixture's HUD services go back in
    // before `window` is destroyed.
    UpwardLink<VehicleHudServices>::Install(&links.hud);
}

TEST_F(VehicleTurretTest, TheSensitivityShapesTheAxisAndHalfLeavesItAlone) {
    input::InputManager inputs;
    input::CustomController& touch = inputs.AddCustomController("Touch", "touchController");
    touch.AddAxis(10, "Turret");
    const std::int32_t turret = inputs.AddAction("Turret Rotation", input::ActionType::Axis);
    input::Player& player = inputs.AddPlayer("Player0");
    player.AddController(touch);
    // The map's category is worked out from the current interface instead of being written out, so
    // that the binding lands in the category in use.
    player.AddMap({std::string(Kroval::Input::CategoryOf(TitleLookup::CurInterface())), "Default",
                   input::ControllerType::Custom, touch.id(), true, {{turret, input::ElementType::Axis, 0}}});
    struct Settings : VehicleHudServices {
        std::optional<float> TurretRotationSensitivity() override { return sensitivity; }
        std::optional<float> sensitivity;
    } settings;
    UpwardLink<VehicleHudServices>::Install(&settings);
    // The raw value needs a frame to pass through the input manager before the vehicle can read
    // it.
    touch.SetAxisValue("Turret", 0.5f);
    Frames(1);
    struct Row {
        std::optional<float> sensitivity;
        float degrees;  // of the frame's most, 4
    };
    // Sensitivity 1 takes the fast cube root (0.814 for 0.5), 0 the cube.
    for (const Row row : {Row{std::nullopt, 2.0f}, Row{0.5f, 2.0f}, Row{1.0f, 3.256f}, Row{0.0f, 0.5f}}) {
        // The sensitivity is read on each call, so no frame is needed between rows. The axis of
        // 0.5 is shaped first and then scaled by the 4 degrees of a frame: 0.5 × 4 = 2, 0.814 × 4
        // = 3.256, and 0.5 cubed × 4 = 0.5. No setting at all acts like one half.
        settings.sensitivity = row.sensitivity;
        EXPECT_NEAR(vehicle->TestVehicle::TurretAxisControl(), row.degrees, 0.01f) << row.sensitivity.value_or(-1.0f);
    }
    UpwardLink<VehicleHudServices>::Install(&links.hud);
}

TEST_F(VehicleTurretTest, AFireButtonLookupWithoutTheTuningKeyLogsNothing) {
    // An empty collection, so the lookup of the tuning key finds nothing and `continuousFire` is
    // used instead, without an error in the log.
    vehicle->vehicleSettings.variablesCD = std::make_shared<VariablesCollectionData>();
    vehicle->continuousFire = true;
    EXPECT_FALSE(vehicle->FireButtonPressed());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the field stands in for a key the collection lacks";
}

// Gives the vehicle an auto-aim and counts the resets it asks for.
class ResetCounting : public VehicleWeaponServices {
public:
    std::shared_ptr<AimingController> MakeAimingController(VehicleController& vehicle) override {
        return std::make_shared<AimingController>(vehicle);
    }
    // Counts without touching the aiming controller, so the test sees how often the vehicle asks
    // and nothing else changes.
    void ResetAutoaim(AimingController& /*aiming*/) override { ++resets; }
    int resets = 0;
};

TEST_F(VehicleTurretTest, CenterTurretStartsTheCentringAndResetsTheAutoAim) {
    input::InputManager inputs;
    input::CustomController& touch = inputs.AddCustomController("Touch", "touchController");
    touch.AddButton(0, "Center Turret");
    const std::int32_t center = inputs.AddAction("Center Turret", input::ActionType::Button);
    input::Player& player = inputs.AddPlayer("Player0");
    player.AddController(touch);
    player.AddMap({std::string(Kroval::Input::CategoryOf(TitleLookup::CurInterface())), "Default",
                   input::ControllerType::Custom, touch.id(), true, {{center, input::ElementType::Button, 0}}});
    ResetCounting weapons;
    // Installed before the vehicle is made the player's own, so that its aiming controller can
    // come from here. The assertion below guards this: without a controller there would be nothing
    // to reset.
    UpwardLink<VehicleWeaponServices>::Install(&weapons);
    MakeMine(vehicle);
    vehicle->m_isInitialized = true;  // as its network set-up leaves it
    vehicle->isAvailable = true;
    vehicle->ResetMasks();
    ASSERT_NE(vehicle->GetAimingController(), nullptr);
    // At 4 degrees a frame, 90 degrees take more than twenty frames, so the centring is still
    // under way when it is checked.
    vehicle->turretPart->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    vehicle->axis = 0.0f;
    // One frame with the button up comes first, so that the press afterwards is seen as going
    // down. The button then stays held, and the later frame must not count it again.
    Frames(1);
    touch.SetButtonValue("Center Turret", true);
    Frames(1);
    EXPECT_TRUE(vehicle->TurretCentering());
    EXPECT_EQ(weapons.resets, 1);
    Frames(1);
    EXPECT_EQ(weapons.resets, 1) << "only in the frame the button went down";
    UpwardLink<VehicleWeaponServices>::Install(nullptr);
}

}  // namespace
