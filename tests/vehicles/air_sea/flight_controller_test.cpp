/*
 * Takes the own flying vehicle through its turn-back cycle of reload, waiting, start, turning and
 * ending, and reads its steering axes from the tilt of the device. The turn-back tests begin in
 * the reload that entering the battle starts; they sit it out or skip it with Wait, then press the
 * button through the touch controller and let frames carry the state on. The tilt tests need
 * neither room nor frames: they set the device's acceleration and read the axes at once. Their
 * settings are static, so the fixture puts them back afterwards.
 */
#include "src/vehicles/air_sea/flight_controller.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/input/custom_controller.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/data/records/non_consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/test_flight.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestFlight;

// The own flying vehicle in a room, a 20 s reload and the project's input configuration.
class FlightTurnBackTest : public kr_test::VehicleTest {
protected:
    FlightTurnBackTest() {
        std::ifstream file(std::string(KR_SOURCE_DIR) + "/content/input/input.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        EXPECT_TRUE(input::LoadConfiguration(manager, text.str(), error)) << error;
        // In place before the vehicle is set up and enters the battle, because the first reload
        // already lasts these 20 s.
        GameData::nonConsumableInfo = std::make_shared<NonConsumableInfo>(
            NonConsumableInfo::FromList(Json::parse(R"([{"name": "air_turn", "reloadTime": 20}])")));
        Join(false);
        plane = engine::GameObject::Create("Plane")->AddComponent<TestFlight>();
        SetUpPlayerVehicle(*plane, battle->myPlayerId);
        battle->myVehicle = plane;
        // Facing x at the start means that a finished turn shows as forward.x = -1.
        plane->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    }
    static void PressTurnAround(bool down) { Kroval::Input::TouchController()->SetButtonValue("Turn Around", down); }

    input::InputManager manager;

    TestFlight* plane = nullptr;
};

TEST_F(FlightTurnBackTest, EnteringTheBattleReloadsAndAPressDuringTheReloadDoesNothing) {
    EXPECT_TRUE(plane->turnBackData.IsReloading());
    PressTurnAround(true);
    Frames(2, 0.02f);
    EXPECT_TRUE(plane->turnBackData.IsReloading());
    // Released before the reload ends, since a button still held could start a turn as soon as the
    // vehicle waits. The two frames before and the 20 s after make 20.04 s, just past the reload.
    PressTurnAround(false);
    For(20.0f);
    EXPECT_TRUE(plane->turnBackData.IsWaiting());
}

TEST_F(FlightTurnBackTest, TheTurnEndsFacingTheOtherWayAndDeathMidTurnReloadsFromTheDeath) {
    // Ends the entry reload by hand, so the press is accepted at once.
    plane->turnBackData.Wait();
    plane->inactivityTime = 50.0f;
    PressTurnAround(true);
    // One frame is enough to take the press; the turn then goes on with the button released.
    Frames(1, 0.02f);
    PressTurnAround(false);
    EXPECT_EQ(plane->turnBackData.State, TurnBackStateEnum::Start);
    EXPECT_LT(plane->inactivityTime, 1.0f) << "the turn's start is the player's doing";
    Frames(1, 0.02f);
    EXPECT_EQ(plane->turnBackData.State, TurnBackStateEnum::Turn90) << "one frame of delay";
    For(1.0f, 0.02f);
    EXPECT_EQ(plane->turnBackData.State, TurnBackStateEnum::Turn180);

    // No frame passes between this reading and the death, so ten seconds later half of the 20 s
    // reload is done. Counted from the turn's start, about a second earlier, the share would be
    // near 0.55.
    const float death = engine::Time::time();
    EventInfo_III killed(plane->data->playerId, 0, 0);
    plane->OnTankKilledForMain(EventId::TankKilled, &killed);
    EXPECT_TRUE(plane->turnBackData.IsReloading());
    EXPECT_NEAR(plane->turnBackData.PercentageReload(death + 10.0f), 0.5f, 1e-4f);
}

TEST_F(FlightTurnBackTest, AFullTurnReachesTheLastTargetAndTheCameraStartsTheReload) {
    plane->turnBackData.Wait();
    PressTurnAround(true);
    Frames(1, 0.02f);
    PressTurnAround(false);
    // The limit of 2000 frames (40 s) makes a turn that never ends fail at the ASSERT instead of
    // hanging the test.
    for (int frame = 0; frame < 2000 && plane->turnBackData.State != TurnBackStateEnum::Ending; ++frame) Frames(1, 0.02f);
    ASSERT_TRUE(plane->turnBackData.IsEnding());
    const engine::Vector3 forward = plane->transform()->forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-3f);
    // The test plays the camera's part here: the vehicle stays in the ending state until a camera
    // position is reported, and this report moves it on to the reload.
    plane->turnBackData.CamPos({0.0f, 5.0f, -20.0f}, engine::Time::time() + 2.0f);
    EXPECT_TRUE(plane->turnBackData.IsReloading());
}

// Whether a window covers the battle, as the test says.
struct WindowHud : VehicleHudServices {
    WindowHud() { UpwardLink<VehicleHudServices>::Install(this); }
    ~WindowHud() override { UpwardLink<VehicleHudServices>::Install(nullptr); }
    bool IsWindowOnScreen() override { return shown; }
    bool shown = false;
};

// Tilt steering from the calibrated position: the device's x for the turn, the rotation about x for
// the pitch, each normalised by 90 degrees, and nothing while a window covers the battle.
class FlightTiltTest : public kr_test::VehicleTest {
protected:
    FlightTiltTest() {
        plane = engine::GameObject::Create("Plane")->AddComponent<TestFlight>();
        // Option 1 selects tilt steering. The calibrated vector must be the one that Tilt turns,
        // so that Tilt(0, 0) means no deflection.
        ProfileInfo::controlOption = 1;
        ProfileInfo::initialAcceleration = {0.0f, -1.0f, 0.0f};
    }
    ~FlightTiltTest() override {
        ProfileInfo::controlOption = 0;
        ProfileInfo::initialAcceleration = {};
        ProfileInfo::isInvert = false;
        engine::Input::SetAcceleration({});
    }
    // The calibrated vector turned by `pitch` degrees about x and moved sideways by `side`.
    static void Tilt(float side, float pitch) {
        // A pitch of 30 turns (0, -1, 0) into about (0, -0.87, -0.5). The side value replaces x
        // without normalising, so the vector may be longer than 1.
        const engine::Vector3 turned = engine::Quaternion::Euler(pitch, 0.0f, 0.0f) * engine::Vector3{0.0f, -1.0f, 0.0f};
        engine::Input::SetAcceleration({side, turned.y, turned.z});
    }

    WindowHud hud;
    TestFlight* plane = nullptr;
};

TEST_F(FlightTiltTest, TiltInsideTheDeadZoneReadsZeroAndBeyondItTheNormalisedAngle) {
    struct Row {
        float side, pitch, x, y;
    };
    // A side of 0.1 and a pitch of 10 fall in the dead zone, 0.5 passes unchanged, 2.0 is capped
    // at 1, and 30 degrees give 30 / 90 = 0.333. The pitch margin of 2 / 90 allows for an angle
    // cut to whole degrees.
    for (const Row row : {Row{0.1f, 0.0f, 0.0f, 0.0f}, Row{0.0f, 10.0f, 0.0f, 0.0f}, Row{0.5f, 0.0f, 0.5f, 0.0f},
                          Row{0.0f, 30.0f, 0.0f, 30.0f / 90.0f}, Row{0.0f, -30.0f, 0.0f, -30.0f / 90.0f},
                          Row{2.0f, 0.0f, 1.0f, 0.0f}}) {
        Tilt(row.side, row.pitch);
        EXPECT_NEAR(plane->XAxisControl(), row.x, 1e-4f) << row.side;
        EXPECT_NEAR(plane->YAxisControl(), row.y, 2.0f / 90.0f) << row.pitch << " (whole degrees)";
    }
    ProfileInfo::isInvert = true;
    Tilt(0.0f, 30.0f);
    EXPECT_LT(plane->YAxisControl(), -0.3f) << "inverted pitch";
    // Both tilts below lie beyond the dead zone and gave a deflection before, so a zero can only
    // come from the window.
    hud.shown = true;
    Tilt(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(plane->XAxisControl(), 0.0f);
    Tilt(0.0f, 30.0f);
    EXPECT_FLOAT_EQ(plane->YAxisControl(), 0.0f);
}

}  // namespace
