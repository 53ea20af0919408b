// The hangar camera against a stand-in hangar: the flight to a module's look point and back around
// the module page, the swing off the far side, one approach for two clicks in a frame, pinching
// within the zoom limits, swipes inside and outside the touch area, and the zoom-out to new camera
// parameters.
#include "src/fx/cameras/hangar_camera_controller.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/fx/cameras/hangar_vehicle_cam_params.h"
#include "tests/testing/engine_fixture.h"

namespace {

using States = HangarCameraController::States;

// Answers the controller from plain fields, so a test changes the hangar by assigning to them. The
// two events are raised by the tests through `Invoke`, which runs the controller's handlers on the
// spot. A module type without an entry in `lookPoints` gets an empty `CamLookTransform`.
struct FakeHangar : CameraHangar {
    bool CanControlCam() const override { return control; }
    bool CanRotateCam() const override { return rotate; }
    void AddPageChangeHandler(const PageChangeHandler& handler) override { pageChange += handler; }
    void RemovePageChangeHandler(const PageChangeHandler& handler) override { pageChange -= handler; }
    ModuleType ModuleTypeInView() const override { return inView; }
    CamLookTransform FindCamLookTransform(ModuleType type) const override {
        const auto found = lookPoints.find(type);
        return found != lookPoints.end() ? found->second : CamLookTransform{};
    }
    engine::Transform* VehicleInView() const override { return vehicle; }
    HangarVehicleCamParams* VehicleInViewCamParams() const override { return params; }
    void ListenToCamParamsOfVehicleInView(const CamParamsHandler& handler) override {
        // Removing the handler before adding it keeps it registered once, however often the
        // controller asks. Otherwise one arrival of parameters would run it several times.
        camParamsLoaded -= handler;
        camParamsLoaded += handler;
    }
    render::Camera* GuiCamera() const override { return gui; }
    render::Renderer* ShownLeaderboardBackground() const override { return board; }
    // The one pointer stands for both answers: setting `rightPanel` makes the panel active and
    // supplies its scroll area.
    bool IsRightPanelActive() const override { return rightPanel != nullptr; }
    render::Renderer* RightPanelScrollArea() const override { return rightPanel; }

    bool control = true;
    bool rotate = false;
    ModuleType inView = ModuleType::Cannon;
    std::map<ModuleType, CamLookTransform> lookPoints;
    engine::Transform* vehicle = nullptr;
    HangarVehicleCamParams* params = nullptr;
    render::Camera* gui = nullptr;
    render::Renderer* board = nullptr;
    render::Renderer* rightPanel = nullptr;
    engine::Event<const std::string*, const std::string&> pageChange;
    engine::Event<HangarVehicleCamParams*> camParamsLoaded;
};

// Builds the scene in steps, because the order matters: the title and the hangar's fields are set
// first, then `MakeCamera` starts the rig, then `MakeModel` supplies parameters and look points.
// Tests that need another title or a rotating hangar set them before `MakeCamera`, which already
// runs a frame.
class HangarCameraTest : public kr_test::EngineTest {
protected:
    HangarCameraTest() {
        GameTitles::SetCurrentGame(Game::Ugrastan);
        ProfileInfo::SetIsPlayerVIP(false);
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        // The link holds the address of a member of this fixture, so the destructor has to clear
        // it before `hangar` is gone.
        UpwardLink<CameraHangar>::Install(&hangar);
        // At 100 dots an inch the touch distances are easy to convert: 50 pixels are half an inch.
        engine::Screen::SetDpi(100.0f);
    }
    ~HangarCameraTest() override { UpwardLink<CameraHangar>::Install(nullptr); }

    // The wrapper at the origin turned to `yaw`, its camera 7 behind.
    void MakeCamera(float yaw = 0.0f) {
        wrapper = engine::GameObject::Create("CamWrapper");
        wrapper->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        engine::GameObject* camObject = engine::GameObject::Create("Camera");
        camObject->transform()->SetParent(wrapper->transform(), false);
        camObject->transform()->SetLocalPosition({0.0f, 0.0f, -7.0f});
        // The wrapper is off while the rig is added, so `cam` is already set when the rig first
        // becomes active.
        wrapper->SetActive(false);
        rig = wrapper->AddComponent<HangarCameraController>();
        rig->cam = camObject->AddComponent<render::Camera>();
        wrapper->SetActive(true);
        Frames(1, 0.02f);
    }
    // A model with a look point for every module type; the cannon's is turned and off to the side.
    void MakeModel() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        params = model->AddComponent<HangarVehicleCamParams>();
        params->minDistanceToVehicle = -8.0f;
        hangar.params = params;
        for (ModuleType type : kModuleTypes) {
            engine::GameObject* look = engine::GameObject::Create("Look");
            look->transform()->SetParent(model->transform(), false);
            engine::GameObject* pivot = engine::GameObject::Create("pivot");
            pivot->transform()->SetParent(look->transform(), false);
            // The pivot lies 2.5 ahead of the look point. With the wrapper on the pivot and the
            // camera 2.5 behind it, the camera itself ends up at the look point.
            pivot->transform()->SetLocalPosition({0.0f, 0.0f, 2.5f});
            hangar.lookPoints[type] = CamLookTransform{look->transform(), pivot->transform()};
        }
        cannon = hangar.lookPoints[ModuleType::Cannon].LookTransform.Get();
        // Moving and turning the cannon's look point makes the approach change both position and
        // rotation; the pivot goes along as its child.
        cannon->SetPosition({2.0f, 1.0f, 3.0f});
        cannon->SetRotation(engine::Quaternion::Euler(10.0f, 60.0f, 0.0f));
    }
    // A new vehicle whose camera parameters arrive: its look points are found, then it zooms out.
    void VehicleWithParamsSelected() {
        Dispatcher::SendLocalEvent(EventId::VehicleSelected);
        hangar.camParamsLoaded.Invoke(params);
    }
    // Leaves the rig orbiting with its look points known, which the module tests need. The 20
    // frames are 0.4 s, twice the wait before the zoom-out. A failing ASSERT leaves only this
    // helper, and the calling test goes on.
    void ZoomedOutToANewVehicle() {
        VehicleWithParamsSelected();
        ASSERT_TRUE(RunUntil(States::ZoomingOut, 20));
        ASSERT_TRUE(RunUntil(States::Orbiting, 300));
    }
    void PageChange(const char* left, const char* opened) {
        // The event takes the page that was left by address, so the string has to live until
        // `Invoke` returns.
        const std::string leftName = left;
        hangar.pageChange.Invoke(&leftName, opened);
    }
    // Looks at the state before each step, so it runs no frame if the state is already reached. At
    // 0.02 s a step, a limit of 400 frames means 8 s. A state entered and left within a single
    // frame goes unnoticed.
    bool RunUntil(States wanted, int frames) {
        for (int i = 0; i < frames && rig->State() != wanted; ++i) Frames(1, 0.02f);
        return rig->State() == wanted;
    }
    // Local to the wrapper, so it is the camera's distance with a minus sign: a value nearer to 0
    // is closer to the wrapper.
    float CamZ() const { return rig->cam->transform()->localPosition().z; }
    float Yaw() const { return wrapper->transform()->eulerAngles().y; }

    FakeHangar hangar;
    engine::GameObject* wrapper = nullptr;
    HangarCameraController* rig = nullptr;
    HangarVehicleCamParams* params = nullptr;
    engine::Transform* cannon = nullptr;
};

TEST_F(HangarCameraTest, NewCameraParametersZoomOutAfterAFifthOfASecondOfRealTime) {
    MakeCamera();
    MakeModel();
    VehicleWithParamsSelected();
    EXPECT_FLOAT_EQ(rig->maxCameraZoomZ, -8.0f);
    // Nine frames make 0.18 s, just short of the 0.2 s wait; the two further ones take it to 0.22
    // s.
    Frames(9, 0.02f);
    EXPECT_EQ(rig->State(), States::Orbiting);
    EXPECT_FLOAT_EQ(CamZ(), -7.0f);
    Frames(2, 0.02f);
    EXPECT_EQ(rig->State(), States::ZoomingOut);
    ASSERT_TRUE(RunUntil(States::Orbiting, 100));
    // One end of the range is the model's -8, so a middle of -6.5 puts the other end at -5.
    EXPECT_NEAR(CamZ(), -6.5f, 1e-5f) << "the middle of the zoom range";

    hangar.camParamsLoaded.Invoke(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "camParams == null"));
    // Runs 0.4 s, twice the wait, so a zoom-out that was merely put off would show up here.
    Frames(20, 0.02f);
    EXPECT_EQ(rig->State(), States::Orbiting);
}

TEST_F(HangarCameraTest, TheModulePageSwingsOffTheFarSideFliesToTheLookPointAndBack) {
    // A yaw of 270 is 150 degrees away from the cannon's 60, which puts the camera on the far side
    // and forces the swing.
    MakeCamera(270.0f);
    MakeModel();
    ZoomedOutToANewVehicle();
    const engine::Vector3 home = wrapper->transform()->position();

    PageChange("MainMenu", "Armory");
    EXPECT_EQ(rig->State(), States::Approaching);
    const float before = Yaw();
    Frames(1, 0.02f);
    // One frame of 0.02 s at 500 degrees a second gives the 10 degrees.
    EXPECT_NEAR(Yaw() - before, 10.0f, 1e-3f) << "50 times the idle turn: 500 degrees a second";
    EXPECT_EQ(wrapper->transform()->position(), home) << "no approach before the swing is over";

    ASSERT_TRUE(RunUntil(States::Still, 400));
    const engine::Transform* pivot = hangar.lookPoints[ModuleType::Cannon].Pivot.Get();
    // The three checks belong together: the wrapper sits on the pivot, has the look point's
    // rotation, and holds the camera 2.5 behind, the length between pivot and look point.
    EXPECT_NEAR((wrapper->transform()->position() - pivot->position()).magnitude(), 0.0f, 0.1f);
    EXPECT_NEAR(engine::Quaternion::Angle(wrapper->transform()->rotation(), cannon->rotation()), 0.0f, 0.02f);
    EXPECT_NEAR(CamZ(), -2.5f, 0.01f);
    // The rig has to stay at the module until the page changes; time alone must not send it back.
    Frames(10, 0.02f);
    EXPECT_EQ(rig->State(), States::Still);

    PageChange("Armory", "MainMenu");
    EXPECT_EQ(rig->State(), States::ReturningBackToOrbiting);
    ASSERT_TRUE(RunUntil(States::Orbiting, 200));
    // Compared without a tolerance, so the return has to end by setting the position, not by
    // coming close to it. The distance is not restored in the same way: the camera left from -6.5
    // and comes back to -8.
    EXPECT_EQ(wrapper->transform()->position(), home) << "put exactly home";
    EXPECT_NEAR(CamZ(), -8.0f, 0.01f) << "back at the vehicle's nearest distance";
}

TEST_F(HangarCameraTest, AnAircraftHangarBacksOffAndTurnsToThePivotBeforeTheApproach) {
    // Set before `MakeCamera`, because the starting distance and yaw checked below are already in
    // place after its single frame.
    GameTitles::SetCurrentGame(Game::Yorvath);
    MakeCamera();
    EXPECT_FLOAT_EQ(CamZ(), -16.0f) << "the aircraft titles start further out";
    EXPECT_NEAR(Yaw(), 210.0f, 1e-3f);
    MakeModel();
    ZoomedOutToANewVehicle();
    PageChange("MainMenu", "Armory");
    EXPECT_EQ(rig->State(), States::PrepForApproaching);
    Frames(10, 0.02f);
    // Ten frames are 0.2 s, and 12 units a second make that 2.4, counted from the -6.5 where the
    // zoom-out ended. The full way to -18 would take almost a second.
    EXPECT_NEAR(CamZ(), -6.5f - 2.4f, 1e-3f) << "backing off to 18 at 12 units a second";
    ASSERT_TRUE(RunUntil(States::Approaching, 200)) << "turned to the pivot in 1.5 s";
    EXPECT_TRUE(RunUntil(States::Still, 400));
}

TEST_F(HangarCameraTest, TheDolquayOrbitIsAnEllipseThatClosesInBeforeAWall) {
    GameTitles::SetCurrentGame(Game::Dolquay);
    hangar.rotate = true;
    // The vehicle stands at the origin, as the wrapper does, so the camera's local z is also its
    // distance from the vehicle along that axis.
    hangar.vehicle = engine::GameObject::Create("Vehicle")->transform();
    MakeCamera();
    EXPECT_NEAR(CamZ(), -100.0f, 1e-2f) << "the big axis ahead of the vehicle";
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The box is 1 thick, so its faces are at -49.5 and -50.5. The one facing the vehicle counts,
    // which shows that the orbit is checked from the vehicle outwards.
    wall->transform()->SetPosition({0.0f, 0.0f, -50.0f});
    wall->AddComponent<physics::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    Frames(1, 0.02f);
    EXPECT_NEAR(CamZ(), -49.5f, 1e-2f) << "at the wall's near face";
    EXPECT_NEAR(rig->cam->transform()->forward().z, 1.0f, 1e-3f) << "looking at the vehicle";
}

TEST_F(HangarCameraTest, TwoModuleClicksInOneFrameStartOneApproach) {
    MakeCamera();
    MakeModel();
    ZoomedOutToANewVehicle();
    // The approaches are counted by their log lines, since the state is `Approaching` after one
    // start as well as after two. Logging therefore has to be on before the first click.
    rig->logEnabled = true;
    // Counts over the whole log, so the number keeps growing: 1 after the double click, 2 after
    // the later one.
    const auto approaches = [this] {
        int count = 0;
        for (const auto& line : log.Entries()) {
            if (line.text.starts_with("HangarCameraController.OnSwitchToModuleApproachingState: ")) ++count;
        }
        return count;
    };
    Dispatcher::SendLocalEvent(EventId::ModuleSelected);
    Dispatcher::SendLocalEvent(EventId::ModuleSelected);
    EXPECT_EQ(approaches(), 1);
    EXPECT_EQ(rig->State(), States::Approaching);
    // Ends the frame that the first two clicks shared, so the next click counts as a new one.
    Frames(1, 0.02f);
    Dispatcher::SendLocalEvent(EventId::ModuleSelected);
    EXPECT_EQ(approaches(), 2) << "a click in a later frame starts over";
}

TEST_F(HangarCameraTest, ModulesWithoutALookPointLeaveTheStateAlone) {
    // `MakeModel` is not called, so the hangar has no look points to offer, and neither the page
    // change nor the click may start an approach.
    MakeCamera();
    PageChange("MainMenu", "Armory");
    Dispatcher::SendLocalEvent(EventId::ModuleSelected);
    EXPECT_EQ(rig->State(), States::Orbiting) << "no look points found yet";
}

// The fingers go from 100 to 200 pixels apart, which is 1 inch more at 100 dots an inch. At 14
// units a second, a frame of 0.1 s brings the camera 1.4 nearer, from -7 to -5.6. In the first
// title the same pinch leaves it at -7.
TEST_F(HangarCameraTest, PinchingZoomsOnlyWithinARangeThatOpensTowardsTheVehicle) {
    const struct {
        Game title;
        float camZ;
    } cases[] = {{Game::Ugrastan, -7.0f}, {Game::Zundrak, -7.0f + 1.4f}};
    for (const auto& c : cases) {
        GameTitles::SetCurrentGame(c.title);
        ProfileInfo::SetIsPlayerVIP(true);
        MakeCamera();
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        engine::Input::InjectTouchBegin(0, {100.0f, 100.0f});
        engine::Input::InjectTouchBegin(1, {200.0f, 100.0f});
        // A frame with both fingers down gives the rig the distance from which the spread is
        // measured.
        Frames(1, 0.1f);
        // The fingers spread from one inch to two: 14 units a second nearer.
        engine::Input::InjectTouchMove(1, {300.0f, 100.0f});
        Frames(1, 0.1f);
        EXPECT_NEAR(CamZ(), c.camZ, 1e-4f) << static_cast<int>(c.title);
        // Lifts both fingers and removes the rig before the next title, so that neither old
        // touches nor a second controller take part in its pinch.
        engine::Input::InjectTouchEnd(0);
        engine::Input::InjectTouchEnd(1);
        Frames(1, 0.1f);
        engine::Object::DestroyImmediate(wrapper);
    }
}

TEST_F(HangarCameraTest, ASwipeTurnsOnlyFromInsideTheTouchAreaAndSetsTheIdleTurnsDirection) {
    engine::Screen::SetResolution(1000, 500, true);
    MakeCamera();
    // An orthographic interface camera: 50 pixels a unit, the screen's centre at the origin.
    engine::GameObject* gui = engine::GameObject::Create("GuiCamera");
    hangar.gui = gui->AddComponent<render::Camera>();
    hangar.gui->SetOrthographic(true);
    hangar.gui->SetOrthographicSize(5.0f);
    // The expected area edges are exactly the panels' centres in pixels, so these renderers count
    // as points without a size. The leaderboard at x = -6 lands on 500 - 6 * 50 = 200, and the top
    // panel at y = 4 on 250 + 4 * 50 = 450.
    const auto panel = [](const char* name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<render::ParticleSystemRenderer>();
    };
    hangar.board = panel("Leaderboard", {-6.0f, 0.0f, 10.0f});
    hangar.rightPanel = panel("RightPanel", {6.0f, 0.0f, 10.0f});
    rig->cachedTopGuiPanelRenderer = panel("TopPanel", {0.0f, 4.0f, 10.0f});
    rig->cachedBottomPanelsRenderers = {panel("BottomPanel", {0.0f, -4.0f, 10.0f})};

    // Touch, move and release get a frame each, so that the rig sees them as separate steps. The
    // speed is read after the release, which means it has to outlast the touch.
    const auto swipe = [this](engine::Vector2 from, float dx) {
        engine::Input::InjectTouchBegin(0, from);
        Frames(1, 0.1f);
        engine::Input::InjectTouchMove(0, {from.x + dx, from.y});
        Frames(1, 0.1f);
        engine::Input::InjectTouchEnd(0);
        Frames(1, 0.1f);
        return rig->RotationSpeedY();
    };
    EXPECT_FLOAT_EQ(swipe({500.0f, 250.0f}, 50.0f), 0.0f) << "no area before it is first told";

    // The area is worked out on this event, so the panels have to be in place before it is sent.
    Dispatcher::SendLocalEvent(EventId::TouchableAreaChanged);
    const engine::Rect area = rig->TouchableArea();
    EXPECT_NEAR(area.xMin(), 200.0f, 1e-3f) << "the leaderboard's right edge";
    EXPECT_NEAR(area.xMax(), 800.0f, 1e-3f) << "the right panel's left edge";
    EXPECT_NEAR(area.yMin(), 50.0f, 1e-3f) << "the bottom panel's top";
    EXPECT_NEAR(area.yMax(), 450.0f, 1e-3f) << "the top panel's bottom";
    // The swipes that must do nothing come before those that turn, while no speed is left over
    // that could blur the zero. They start at x = 100, left of 200, and at y = 480, above 450.
    EXPECT_FLOAT_EQ(swipe({100.0f, 250.0f}, 50.0f), 0.0f) << "over the leaderboard";
    EXPECT_FLOAT_EQ(swipe({500.0f, 480.0f}, 50.0f), 0.0f) << "over the top panel";
    EXPECT_FLOAT_EQ(swipe({500.0f, 250.0f}, 50.0f), 350.0f) << "half an inch: 700 degrees an inch";
    EXPECT_FLOAT_EQ(swipe({500.0f, 250.0f}, -50.0f), -350.0f);
    // Only the sign comes from the swipe: the last one went left at 350 degrees a second, but the
    // idle turn keeps its own pace of 10.
    EXPECT_FLOAT_EQ(rig->defaultRotationSpeedY, -10.0f) << "the idle turn goes on to the left";
}

}  // namespace
