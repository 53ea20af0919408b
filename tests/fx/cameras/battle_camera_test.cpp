/*
 * Drives the battle camera through its states by sending game events and reading the state, the
 * pose and the field of view. The own vehicle's appearance starts the regular view; zoom, death,
 * the killer leaving, respawn and battle end move it on from there. State changes are checked
 * straight after the event, since they happen within its delivery, while slides need frames. The
 * input test reaches the same zoom through a key instead of the event.
 */
#include "src/fx/cameras/battle_camera.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/input/input_manager.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/cameras/ground_camera.h"
#include "src/fx/scenery/map.h"
#include "tests/fx/cameras/camera_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using kr_test::FakeVehicle;

// Must equal the pose CameraTest gives the camera before the rig is added, as that is the start
// pose the rig keeps.
const engine::Vector3 kStart{0.0f, 50.0f, -50.0f};

class BattleCameraTest : public kr_test::CameraTest {
protected:
    BattleCameraTest() { rig = cameraObject->AddComponent<GroundCamera>(); }

    template <class State>
    bool In() const {
        return dynamic_cast<const State*>(rig->CurrentState()) != nullptr;
    }
    void Zoom() { Dispatcher::SendLocalEvent(EventId::ChangeZoomState); }

    GroundCamera* rig = nullptr;
};

TEST_F(BattleCameraTest, TheFirstAppearanceStoresTheStartPoseAndFollowsTheOwnVehicleInTheSameDelivery) {
    EXPECT_EQ(BattleCamera::Instance(), rig);
    EXPECT_EQ(rig->CurrentState(), nullptr);
    cameraObject->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    rig->ReturnToStart();
    EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), kStart)) << "the pose it woke with";
    // Back to the start position, since the appearance below stores the pose anew.
    cameraObject->transform()->SetPosition({0.0f, 50.0f, -50.0f});
    FakeVehicle* mine = MyVehicleAppears({10.0f, 0.0f, 0.0f});
    EXPECT_TRUE(In<RegularState>());
    EXPECT_EQ(rig->VehicleInView(), mine);
    EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), mine->forCam->position()));

    Frames(3);
    rig->ReturnToStart();
    EXPECT_TRUE(In<IdleState>());
    EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), kStart));
}

TEST_F(BattleCameraTest, ZoomTogglesAndSlidesTheFieldOfViewAndIgnoresRequestsWithoutAnOwnVehicle) {
    kr_test::ZoomLog log;
    Zoom();
    EXPECT_TRUE(log.zoomed.empty()) << "no own vehicle yet";
    FakeVehicle* mine = MyVehicleAppears();
    Frames(1);
    Zoom();
    EXPECT_TRUE(rig->IsZoomed());
    EXPECT_FALSE(mine->visible);
    ASSERT_EQ(log.zoomed, std::vector<bool>{true});
    // 60 - 250 * 0.1 = 35, and the next 0.1 second takes off 25 more, which gives 10.
    EXPECT_NEAR(camera->fieldOfView(), 35.0f, 1e-4f) << "the first step at once, at 250 degrees a second";
    Frames(1, 0.1f);
    EXPECT_NEAR(camera->fieldOfView(), 10.0f, 1e-4f);
    Frames(2);
    EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), mine->shotPoint->position()));
}

TEST_F(BattleCameraTest, ARespawnWhileZoomedLeavesTheZoomFirst) {
    kr_test::ZoomLog log;
    MyVehicleAppears();
    Zoom();
    Frames(1);
    Dispatcher::SendLocalEvent(EventId::MyTankRespawned);
    EXPECT_EQ(log.zoomed, (std::vector<bool>{true, false}));
    EXPECT_TRUE(In<RegularState>());
    // At 250 degrees a second the way back from 10 to 60 takes 0.2 seconds, which three frames
    // cover.
    Frames(3);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-4f);
}

TEST_F(BattleCameraTest, TheDeathDecidesTheViewByItsKiller) {
    const struct {
        const char* name;
        std::int32_t killer;
        bool idle;
        bool showsKiller;
    } cases[] = {
        {"destroyed itself", 1, true, false},
        {"another player", 2, false, true},
        {"a killer not in the table", 7, false, false},
    };
    // The cases share one scene, so each ends with a respawn that clears the killer, and new
    // vehicles replace the old ones under ids 1 and 2. Id 7 is never added, and the view then
    // stays regular.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MyVehicleAppears();
        FakeVehicle* other = Vehicle(2, {0.0f, 0.0f, 30.0f});
        other->marked = true;
        Frames(2);
        Kill(1, c.killer);
        EXPECT_EQ(In<IdleState>(), c.idle);
        EXPECT_EQ(In<ShowKillerState>(), c.showsKiller);
        if (c.idle) {
            EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), kStart));
        }
        if (c.showsKiller) {
            EXPECT_EQ(rig->VehicleInView(), other);
            EXPECT_FALSE(other->marked);
        }
        if (!c.idle && !c.showsKiller) {
            EXPECT_TRUE(In<RegularState>());
        }
        Dispatcher::SendLocalEvent(EventId::MyTankRespawned);
        EXPECT_TRUE(In<RegularState>());
        EXPECT_EQ(rig->Killer(), nullptr);
    }
}

TEST_F(BattleCameraTest, DestroyedWhileZoomedTheFieldOfViewResetsBeforeTheKillerView) {
    kr_test::ZoomLog log;
    MyVehicleAppears();
    Vehicle(2, {0.0f, 0.0f, 30.0f});
    Zoom();
    Frames(1, 0.05f);
    ASSERT_LT(camera->fieldOfView(), 60.0f);
    Kill(1, 2);
    // The death reports a zoom change again with true, and the log took the field of view at that
    // moment, so 60 shows that the reset came before the report.
    ASSERT_EQ(log.zoomed, (std::vector<bool>{true, true}));
    EXPECT_EQ(log.fieldOfView.back(), 60.0f);
    EXPECT_TRUE(In<ShowKillerState>());
}

TEST_F(BattleCameraTest, TheKillerLeavingReturnsToTheStartPose) {
    MyVehicleAppears();
    FakeVehicle* other = Vehicle(2, {0.0f, 0.0f, 30.0f});
    Vehicle(3);
    Kill(1, 2);
    Frames(2);
    EventInfo_I someoneElse(3);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &someoneElse);
    EXPECT_TRUE(In<ShowKillerState>());

    // The killer's object goes before its player's leave is heard.
    engine::Object::DestroyImmediate(other->gameObject());
    // A frame runs without the killer's object; the leave must then be matched by player id alone.
    Frames(1);
    EventInfo_I left(2);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &left);
    EXPECT_TRUE(In<IdleState>());
    EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), kStart));
}

TEST_F(BattleCameraTest, TheBattleEndStopsTheSlidesAtTheStartPose) {
    MyVehicleAppears();
    Zoom();
    // A frame of 0.02 seconds moves the field of view by 5 degrees, so the slide from 60 to 10 is
    // still under way when the battle ends.
    Frames(1, 0.02f);
    Dispatcher::SendLocalEvent(EventId::BattleEnd);
    Frames(5);
    EXPECT_TRUE(In<IdleState>());
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_TRUE(kr_test::Near(cameraObject->transform()->position(), kStart));
}

TEST_F(BattleCameraTest, TheMapSetsTheFarClipPlaneWithoutCameraParticles) {
    auto* map = engine::GameObject::Create("Map")->AddComponent<Map>();
    map->cameraClippingDistance = 420.0f;
    Map::SetInstance(map);
    MyVehicleAppears();
    EXPECT_EQ(camera->farClipPlane(), 420.0f);
}

class BattleCameraInputTest : public BattleCameraTest {
protected:
    BattleCameraInputTest() : player(manager.AddPlayer("Player0")) {
        const int zoom = manager.AddAction("Zoom", input::ActionType::Button);
        player.AddController(manager.keyboard());
        player.AddMap({"Ugrastan", "Default", input::ControllerType::Keyboard, 0, true,
                       {{zoom, input::ElementType::Button, input::KeyboardController::ButtonOf(engine::KeyCode::Z)}}});
    }
    // The release gets its own frame, so that the next Press is a fresh key press and not a key
    // still held.
    void Press() {
        engine::Input::InjectKey(engine::KeyCode::Z, true);
        Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Z, false);
        Frames(1);
    }

    // `manager` has to stay above `player`: members are initialised in this order, and `player`
    // refers to what AddPlayer returns.
    input::InputManager manager;
    input::Player& player;
};

TEST_F(BattleCameraInputTest, TheZoomActionDoesNothingWhileTheStatTableIsShown) {
    MyVehicleAppears();
    battle.statTableShown = true;
    Press();
    EXPECT_FALSE(rig->IsZoomed());
    battle.statTableShown = false;
    // The same press now zooms, which proves that the key is bound and the table alone held it
    // back.
    Press();
    EXPECT_TRUE(rig->IsZoomed());
}

}  // namespace
