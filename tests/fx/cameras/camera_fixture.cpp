/*
 * Builds the scene for the camera tests: a dispatcher, a fake battle and a tagged main camera,
 * with vehicles added on request. Vehicle only registers a vehicle, MyVehicleAppears also makes it
 * the own one and announces it, and Kill sends the two events of a death. ZoomLog listens
 * alongside and records each zoom report with the field of view at that moment.
 */
#include "tests/fx/cameras/camera_fixture.h"

#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"

namespace kr_test {

namespace {

engine::Transform* Point(engine::GameObject* parent, const char* name, engine::Vector3 local) {
    engine::GameObject* point = engine::GameObject::Create(name);
    // With false the point does not keep its world pose; the local position set next places it, so
    // {0, 2, -4} on a vehicle at {10, 0, 0} lies at {10, 2, -4}.
    point->transform()->SetParent(parent->transform(), false);
    point->transform()->SetLocalPosition(local);
    return point->transform();
}

}  // namespace

ZoomLog::ZoomLog() { Dispatcher::Subscribe(EventId::ZoomStateChanged, {this, &ZoomLog::On}, 3); }
// The subscription holds `this`, so it has to end before the log does.
ZoomLog::~ZoomLog() { Dispatcher::Unsubscribe(EventId::ZoomStateChanged, {this, &ZoomLog::On}); }

void ZoomLog::On(EventId, EventInfo* info) {
    zoomed.push_back(static_cast<EventInfo_B*>(info)->bool1);
    fieldOfView.push_back(render::Camera::main()->fieldOfView());
}

CameraTest::CameraTest() {
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    UpwardLink<CameraBattle>::Install(&battle);
    cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 50.0f, -50.0f});
    camera = cameraObject->AddComponent<render::Camera>();
}

CameraTest::~CameraTest() { UpwardLink<CameraBattle>::Install(nullptr); }

FakeVehicle* CameraTest::Vehicle(std::int32_t playerId, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Vehicle" + std::to_string(playerId));
    object->transform()->SetPosition(position);
    auto* vehicle = object->AddComponent<FakeVehicle>();
    vehicle->playerId = playerId;
    vehicle->isMain = false;
    vehicle->turret = Point(object, "Turret", {0.0f, 1.0f, 0.0f});
    vehicle->forCam = Point(object, "ForCam", {0.0f, 2.0f, -4.0f});
    vehicle->cameraEndPoint = Point(object, "CameraEndPoint", {0.0f, 3.0f, -8.0f});
    vehicle->lookPoint = Point(object, "LookPoint", {0.0f, 1.5f, 0.0f});
    // Hung on the turret and not on the vehicle, so it turns with the turret; its height of 1
    // comes from there.
    vehicle->shotPoint = Point(vehicle->turret->gameObject(), "ShotPoint", {0.0f, 0.0f, 3.0f});
    vehicle->cannonEnd = Point(vehicle->turret->gameObject(), "CannonEnd", {0.0f, 0.0f, 3.5f});
    battle.vehicles[playerId] = vehicle;
    return vehicle;
}

FakeVehicle* CameraTest::MyVehicleAppears(engine::Vector3 position) {
    FakeVehicle* mine = Vehicle(battle.myId, position);
    mine->isMain = true;
    // Set before the event, because the camera takes up its vehicle while the event is delivered.
    battle.mine = mine;
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    return mine;
}

void CameraTest::Kill(std::int32_t victim, std::int32_t killer) {
    EventInfo_III killed(victim, killer, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    Dispatcher::SendLocalEvent(EventId::DeathAnimationDone);
}

}  // namespace kr_test
