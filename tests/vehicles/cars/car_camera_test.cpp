// The car's battle camera on the own car in the test room: the follow and the slide in front of an
// obstacle, the zoomed view's turn toward a distant target, the zoom toggle, hiding the car from
// inside its colliders, the start pose, and a vehicle that is no car.
#include "src/vehicles/cars/car_camera.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/weapons/vehicle_weapons_link.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Every `ZoomStateChanged` heard.
struct ZoomLog {
    // The handler holds a pointer to this object, so the destructor must unsubscribe the same pair
    // of object and method; otherwise the dispatcher would call into a log that is gone.
    ZoomLog() { Dispatcher::Subscribe(EventId::ZoomStateChanged, {this, &ZoomLog::On}, Dispatcher::NORMAL_PRIORITY); }
    ~ZoomLog() { Dispatcher::Unsubscribe(EventId::ZoomStateChanged, {this, &ZoomLog::On}); }
    // The cast is unchecked and relies on this event carrying an EventInfo_B.
    void On(EventId, EventInfo* info) { zoomed.push_back(static_cast<EventInfo_B*>(info)->bool1); }
    std::vector<bool> zoomed;
};

// The parent is set before the position, so `local` is measured in the parent's frame.
engine::Transform* Point(engine::Transform* parent, const char* name, engine::Vector3 local) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->transform()->SetParent(parent, false);
    point->transform()->SetLocalPosition(local);
    return point->transform();
}

// A car whose aim the test sets: no aiming controller, no aiming of its own.
class AimedCar : public CarController {
public:
    // Left empty so that frames do not overwrite the target position a test has set.
    void Aiming() override {}
};
struct HandAimedWeapons : VehicleWeaponsLink {
    std::shared_ptr<AimingController> MakeAimingController(VehicleController&) override { return nullptr; }
};

// Holds a camera that is awake but has no car yet; a test brings the car in with MyCarAppears when
// it needs one. The weapons link is installed first, so that the car finds it when it is set up.
class CarCameraTest : public kr_test::VehicleTest {
protected:
    CarCameraTest() {
        GameData::SetCurrentGame(Game::Dunmire);
        UpwardLink<VehicleWeaponServices>::Install(&weapons);
        Join(false);
        cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(start);
        // The mask is read when the camera wakes, as a scene sets it before.
        cameraObject->SetActive(false);
        camera = cameraObject->AddComponent<render::Camera>();
        rig = cameraObject->AddComponent<CarCamera>();
        // The camera treats only the Default layer as an obstacle. The car's turret is put on the
        // Player layer, so its collider does not push the camera forward.
        rig->hitMask = engine::LayerMask::GetMask({"Default"});
        cameraObject->SetActive(true);
    }
    // The link points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~CarCameraTest() override { UpwardLink<VehicleWeaponServices>::Install(nullptr); }

    // The own car at the origin facing +z: its camera anchor 6 behind at the look point's height,
    // the muzzle 1 ahead of the turret.
    CarController* MyCarAppears(engine::Vector3 anchor = {0.0f, 1.5f, -6.0f}) {
        auto* object = engine::GameObject::Create("Car");
        // Without this the car would fall while frames run, and the positions the tests expect,
        // measured from the origin, would drift.
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        object->AddComponent<FxVehicleAdapter>();
        car = object->AddComponent<AimedCar>();
        SetUpPlayerVehicle(*car, net::Network::LocalPlayer().ActorNumber);
        car->turret = Point(object->transform(), "Turret", {0.0f, 1.0f, 0.0f});
        // The turret is 1 up and this point another 0.5 up and 1 ahead, so the muzzle is at (0,
        // 1.5, 1) in the world, level with the look point.
        car->shotPoint = Point(car->turret, "ShotPoint", {0.0f, 0.5f, 1.0f});
        car->cannonEnd = Point(car->turret, "CannonEnd", {0.0f, 0.5f, 1.5f});
        car->SetForCam(Point(object->transform(), "ForCam", anchor));
        car->SetLookPoint(Point(object->transform(), "LookPoint", {0.0f, 1.5f, 0.0f}));
        car->turret->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Player"));
        car->turretCollider = car->turret->gameObject()->AddComponent<physics::BoxCollider>();
        // The car is complete and stored in the battle before the event goes out, because the
        // camera takes its vehicle from there when it hears the event.
        battle->myVehicle = car;
        Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
        return car;
    }
    // Sets the target point first, then announces it as the player's own aim. No vehicle with id
    // 77 exists; the camera works from the point alone.
    void Aim(bool aimed, engine::Vector3 at) {
        car->SetTargetPosition(at);
        EventInfo_IIB info(battle->myPlayerId, 77, aimed);
        Dispatcher::SendLocalEvent(EventId::TargetAimed, &info);
    }
    engine::Vector3 Position() const { return cameraObject->transform()->position(); }

    HandAimedWeapons weapons;
    const engine::Vector3 start{0.0f, 30.0f, -30.0f};
    engine::GameObject* cameraObject = nullptr;
    render::Camera* camera = nullptr;
    CarCamera* rig = nullptr;
    CarController* car = nullptr;
};

// The turret faces +x with its barrel raised. Six units behind its flat heading is x = -6 at
// height 1.5; the raised barrel and the anchor's 2 units to the side must not show.
TEST_F(CarCameraTest, TheCameraFollowsBehindTheTurretsFlatHeadingWithoutTheSidewaysOffset) {
    MyCarAppears({2.0f, 1.5f, -6.0f});
    car->turret->SetLocalRotation(engine::Quaternion::Euler(-20.0f, 90.0f, 0.0f));
    Frames(1, 0.1f);
    // In the first frame 0.1 s × 3 = 0.3 of the way is covered, from (0, 30, -30) to (-1.8, 21.45,
    // -21). After a hundred more, the share left is 0.7 to the power of 100, practically nothing.
    const engine::Vector3 wanted{-6.0f, 1.5f, 0.0f};
    EXPECT_NEAR((Position() - engine::Vector3::Lerp(start, wanted, 0.3f)).magnitude(), 0.0f, 1e-3f)
        << "a share of frame time times 3 of the way";
    Frames(100, 0.1f);
    EXPECT_NEAR((Position() - wanted).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(cameraObject->transform()->forward().x, 1.0f, 1e-3f) << "looking at the look point";
}

TEST_F(CarCameraTest, AnObstacleIsClosedInOnToOneUnitBeforeItTowardsTheLookPoint) {
    MyCarAppears();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The wall is 1 thick around z = -3, between the look point at 0 and the usual place at -6.
    // Its face towards the look point is at -2.5, so the camera should settle at -1.5.
    wall->transform()->SetPosition({0.0f, 1.5f, -3.0f});
    wall->AddComponent<physics::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    cameraObject->transform()->SetPosition({0.0f, 1.5f, -20.0f});
    Frames(1, 0.1f);
    EXPECT_NEAR(Position().z, -20.0f + 1.8f, 1e-3f) << "18 units a second at most";
    // From -20 to -1.5 are 18.5 units, which take 11 frames at 1.8 each; the 21 frames run in all
    // also show that it stays there.
    Frames(20, 0.1f);
    EXPECT_NEAR((Position() - engine::Vector3{0.0f, 1.5f, -1.5f}).magnitude(), 0.0f, 1e-3f)
        << "the wall's face at -2.5, one unit nearer the look point";
}

TEST_F(CarCameraTest, ZoomedTheViewTurnsOnlyTowardsATargetFartherThanFifteenUnits) {
    MyCarAppears();
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    ASSERT_TRUE(rig->IsZoomed());
    const engine::Vector3 muzzle = car->ShotPoint()->position();
    // A step of 0.05 towards the target's direction, less once normalised again.
    const struct {
        // Starting along +z, a step of 0.05 towards (0, 0.6, 0.8) moves about 0.047 up and 0.016
        // back. Normalised again, the change is about 0.048, between the two bounds. At 10 units
        // the target is too near and the view must stay as it is.
        float distance;
        float leastStep, mostStep;
    } cases[] = {{10.0f, 0.0f, 1e-5f}, {20.0f, 0.045f, 0.05f}};
    for (const auto& c : cases) {
        // Both cases start from the same view, so the turn of one does not carry over into the
        // next.
        cameraObject->transform()->SetRotation(engine::Quaternion::identity());
        // (0, 0.6, 0.8) has length 1, so multiplying it by the distance puts the target exactly
        // that far from the muzzle.
        Aim(true, muzzle + engine::Vector3{0.0f, 0.6f, 0.8f} * c.distance);
        const engine::Vector3 before = cameraObject->transform()->forward();
        Frames(1, 0.1f);
        EXPECT_NEAR((Position() - muzzle).magnitude(), 0.0f, 1e-4f) << "seated at the shot point";
        const engine::Vector3 after = cameraObject->transform()->forward();
        EXPECT_GE((after - before).magnitude(), c.leastStep) << c.distance;
        EXPECT_LE((after - before).magnitude(), c.mostStep) << c.distance;
        EXPECT_GE(after.y, 0.0f) << "upwards, as the target";
        EXPECT_NEAR(after.x, 0.0f, 1e-4f) << "the gun's heading";
    }
    // This point is also 20 units away, a distance that did turn the view above, so the missing
    // aim is what keeps it still.
    Aim(false, muzzle + engine::Vector3{0.0f, 12.0f, 16.0f});
    cameraObject->transform()->SetRotation(engine::Quaternion::identity());
    Frames(1, 0.1f);
    EXPECT_NEAR(cameraObject->transform()->forward().z, 1.0f, 1e-5f) << "nothing aimed: no turn";
}

// The zoom state flips at once with the event, while the field of view follows at 25 degrees a
// frame: 60, 35, 10. The extra frames show that it stops at 10 instead of running past it.
TEST_F(CarCameraTest, TheZoomToggleSetsTheFieldOfViewAndTellsTheState) {
    MyCarAppears();
    ZoomLog zooms;
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f - 25.0f) << "250 degrees a second";
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 10.0f);
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    EXPECT_FALSE(rig->IsZoomed());
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35.0f);
    EXPECT_EQ(zooms.zoomed, (std::vector<bool>{true, false}));
}

TEST_F(CarCameraTest, TheCarHidesWhileTheCameraIsInsideItsBodyOrTurret) {
    MyCarAppears();
    // MyCarAppears gives the car a turret collider but no body collider, so the body's is added
    // here.
    car->bodyCollider = car->gameObject()->AddComponent<physics::BoxCollider>();
    engine::GameObject* stranger = engine::GameObject::Create("Rock");
    auto* rock = stranger->AddComponent<physics::BoxCollider>();
    rig->OnTriggerEnter(*car->turretCollider);
    EXPECT_FALSE(car->IsVisible());
    // Leaving a collider that is not the car's must not show the car again while the camera is
    // still inside the turret.
    rig->OnTriggerExit(*rock);
    EXPECT_FALSE(car->IsVisible());
    rig->OnTriggerExit(*car->turretCollider);
    EXPECT_TRUE(car->IsVisible());
    rig->OnTriggerEnter(*car->bodyCollider);
    EXPECT_FALSE(car->IsVisible());
}

TEST_F(CarCameraTest, StillUntilTheCarAppearsThenFollowingUntilTheStartPose) {
    EXPECT_FALSE(rig->enabled());
    Frames(1, 0.1f);
    EXPECT_EQ(Position(), start);
    MyCarAppears();
    EXPECT_TRUE(rig->enabled());
    // Zooming in first gives the reset something to undo: without it the checks of the zoom state
    // and the field of view would pass anyway.
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    Frames(3, 0.1f);
    // Destroyed by its own shot: back to the pose it woke with, still, the field of view normal.
    EventInfo_III killed(battle->myPlayerId, battle->myPlayerId, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    // The return to the start pose is checked once both the kill and the end of the death
    // animation have been announced. After it the camera is disabled, so further frames do not
    // move it until the respawn.
    Dispatcher::SendLocalEvent(EventId::DeathAnimationDone);
    EXPECT_EQ(Position(), start);
    EXPECT_FALSE(rig->enabled());
    EXPECT_FALSE(rig->IsZoomed());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    Frames(3, 0.1f);
    EXPECT_EQ(Position(), start);
    Dispatcher::SendLocalEvent(EventId::MyTankRespawned);
    EXPECT_TRUE(rig->enabled()) << "the respawned car is followed again";
    Frames(1, 0.1f);
    EXPECT_NE(Position(), start);
}

TEST_F(CarCameraTest, AVehicleThatIsNoCarDestroysTheCameraWithAWarning) {
    // A plain test vehicle stands in the place where the camera expects a CarController.
    battle->myVehicle = Spawn(battle->myPlayerId);
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CarController works only with CarController and will be disabled."));
    // The component is destroyed during the next frame, after which a plain pointer could not be
    // looked at. The Ref tests as false once its object is gone.
    const engine::Ref<CarCamera> held = rig;
    Frames(1, 0.1f);
    EXPECT_FALSE(held);
    EXPECT_EQ(CarCamera::Instance(), nullptr);
    EXPECT_NE(cameraObject->GetComponent<render::Camera>(), nullptr) << "only the car camera goes";
}

}  // namespace
