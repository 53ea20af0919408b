#include "src/vehicles/tanks/crashable_vehicle_tank.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/tanks/tank_controller.h"

namespace {

constexpr int kDefaultLayer = 0;

void ForEachBelow(engine::Transform& root, auto visit) {
    visit(root);
    for (int i = 0; i < root.childCount(); ++i) ForEachBelow(*root.GetChild(i), visit);
}

}  // namespace

void CrashableVehicleTank::Awake() {
    CrashableVehicleBase::Awake();
    tankController = gameObject()->GetComponent<TankController>();
    crashObject = gameObject()->GetComponentInChildren<CrashTransformVehicle>(true);
    if (CrashTransformVehicle* wreck = crashObject.Get()) {
        initialLocalPosition = wreck->transform()->localPosition();
        initialLocalRotation = wreck->transform()->localRotation();
        initialParent = wreck->transform()->parent();
    }
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &CrashableVehicleTank::OnTankRespawned}, 3);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &CrashableVehicleTank::OnMainTankAppeared}, 3);
}

void CrashableVehicleTank::Start() {
    // The record, and with it the player id, arrives with the instantiation after waking.
    const auto* vehicle = gameObject()->GetComponent<FxVehicleAdapter>();
    if (CrashTransformVehicle* wreck = crashObject.Get(); wreck != nullptr && vehicle != nullptr) wreck->Init(*vehicle);
}

void CrashableVehicleTank::OnDestroy() {
    CrashableVehicleBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &CrashableVehicleTank::OnTankRespawned});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &CrashableVehicleTank::OnMainTankAppeared});
}

void CrashableVehicleTank::OnTankKilled(EventId id, EventInfo* info) {
    if (NamesThisVehicle(info, "a kill (504)")) {
        if (crashObject) {
            Crash();
        } else {
            engine::Debug::LogWarning("The killed vehicle has no CrashTransformVehicle: no wreck is shown");
        }
    }
    CrashableVehicleBase::OnTankKilled(id, info);
}

void CrashableVehicleTank::Crash() {
    CrashTransformVehicle& wreck = *crashObject;
    engine::Transform* t = wreck.transform();
    t->SetParent(nullptr, true);
    const TankController* tank = tankController.Get();
    engine::Transform* liveTurret = tank != nullptr ? tank->Turret() : nullptr;
    if (engine::Transform* turret = wreck.turret.Get(); turret != nullptr && liveTurret != nullptr) {
        turret->SetLocalRotation(liveTurret->localRotation());
    }
    ForEachBelow(*t, [](engine::Transform& part) {
        part.gameObject()->SetLayer(kDefaultLayer);
        if (auto* mesh = part.gameObject()->GetComponent<render::MeshRenderer>()) mesh->SetEnabled(true);
    });
    wreck.gameObject()->SetActive(true);
    SetActiveOtherObjects(false);
    destination = t->position() + engine::Vector3::down() * DESCENDING_DEPTH;
    isDescending = true;
}

void CrashableVehicleTank::Update() {
    CrashTransformVehicle* wreck = crashObject.Get();
    if (!isDescending || wreck == nullptr) return;
    engine::Transform* t = wreck->transform();
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), destination, DESCENDING_SPEED * engine::Time::deltaTime()));
    isDescending = engine::Vector3::Distance(t->position(), destination) > DISTANCE_COMPARISON_ACCURACY;
}

void CrashableVehicleTank::OnTankRespawned(EventId /*id*/, EventInfo* info) {
    if (NamesThisVehicle(info, "a respawn (101)")) Restore();
}

void CrashableVehicleTank::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    if (TankController* tank = tankController.Get(); tank != nullptr && tank->IsMain()) Restore();
}

void CrashableVehicleTank::Restore() {
    isDescending = false;
    CrashTransformVehicle* wreck = crashObject.Get();
    if (wreck == nullptr) return;
    engine::Transform* t = wreck->transform();
    t->SetParent(initialParent.Get(), false);
    t->SetLocalPosition(initialLocalPosition);
    t->SetLocalRotation(initialLocalRotation);
    if (engine::Transform* turret = wreck->turret.Get()) {
        turret->SetLocalRotation(engine::Quaternion::identity());
    } else {
        engine::Debug::LogWarning(fmt::format("Не навешен CrashTransformVehicle.turret! ({0})", wreck->gameObject()->name()));
    }
    wreck->gameObject()->SetActive(false);
    SetActiveOtherObjects(true);
}

void CrashableVehicleTank::SetActiveOtherObjects(bool active) {
    const TankController* tank = tankController.Get();
    if (tank == nullptr || tank->bodykitController == nullptr) return;
    for (engine::Transform* special : tank->bodykitController->SpecialObjectTransforms()) {
        if (special != nullptr) special->gameObject()->SetActive(active);
    }
}

KR_DERIVED_COMPONENT(CrashableVehicleTank, CrashableVehicleBase);
