/*
 * Takes a vehicle's wreck through its showing, sinking and return. Awake subscribes to the events
 * and records the wreck's place while it still hangs in the vehicle; the handlers check which
 * vehicle is meant and call Restore, which a variant fills in. A sinking variant calls
 * StartSinking once, SinkingStep each frame and EndSinking on restore, and these share
 * `isDescending` and `destination`.
 */
#include "src/vehicles/tanks/crashable_vehicle_base.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_sender_check.h"

namespace {

constexpr int kDefaultLayer = 0;

// Visits a parent before its children, depth first. The visitor is copied at each level, so state
// it holds by value is not shared, and it must not add or remove children during the walk.
void ForEachBelow(engine::Transform& root, auto visit) {
    visit(root);
    for (int i = 0; i < root.childCount(); ++i) ForEachBelow(*root.GetChild(i), visit);
}

}  // namespace

void CrashableVehicleBase::Awake() {
    Dispatcher::Subscribe(EventId::TankKilled, {this, &CrashableVehicleBase::OnTankKilled}, 3);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &CrashableVehicleBase::OnTankRespawned}, 3);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &CrashableVehicleBase::OnMainTankAppeared}, 3);
    vehicleController = gameObject()->GetComponent<VehicleController>();
    // The `true` includes inactive objects; the wreck is inactive until it is shown and would be
    // missed otherwise.
    crashObject = gameObject()->GetComponentInChildren<CrashTransformVehicle>(true);
    if (CrashTransformVehicle* wreck = crashObject.Get()) {
        initialLocalPosition = wreck->transform()->localPosition();
        initialLocalRotation = wreck->transform()->localRotation();
        initialParent = wreck->transform()->parent();
    }
}

void CrashableVehicleBase::Start() {
    const auto* vehicle = gameObject()->GetComponent<FxVehicleAdapter>();
    if (CrashTransformVehicle* wreck = crashObject.Get(); wreck != nullptr && vehicle != nullptr) wreck->Init(*vehicle);
}

void CrashableVehicleBase::OnDestroy() {
    // Event and method must match the subscriptions made in Awake, or the dispatcher would keep a
    // handler of a destroyed component.
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &CrashableVehicleBase::OnTankKilled});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &CrashableVehicleBase::OnTankRespawned});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &CrashableVehicleBase::OnMainTankAppeared});
}

bool CrashableVehicleBase::NamesThisVehicle(const EventInfo* info, std::string_view what) const {
    const VehicleController* vehicle = vehicleController.Get();
    const std::optional<std::int32_t> named = NamedPlayer(info);
    // A vehicle without data, an event without a player and another player's id all end here, so
    // the sender is checked only for events about this vehicle.
    if (vehicle == nullptr || vehicle->data == nullptr || !named || *named != vehicle->data->playerId) return false;
    return VehicleSenderCheck::FromOwnerOrMaster(*vehicle, Dispatcher::CurrentSender(), what);
}

bool CrashableVehicleBase::IsOwnVehicle() const {
    const VehicleController* vehicle = vehicleController.Get();
    // A bot does not count as the player's own vehicle, even if the ids match.
    return vehicle != nullptr && vehicle->data != nullptr && !vehicle->IsBot() &&
           vehicle->data->playerId == BattleState::MyPlayerId();
}

bool CrashableVehicleBase::IsControlledHere() const {
    VehicleController* vehicle = vehicleController.Get();
    return vehicle != nullptr && vehicle->IsMine();
}

void CrashableVehicleBase::SendDeathAnimationDone() {
    Dispatcher::Send(EventId::DeathAnimationDone, nullptr, Dispatcher::EventTargetType::Local);
}

void CrashableVehicleBase::OnTankKilled(EventId /*id*/, EventInfo* info) {
    // The kill must name this vehicle and the vehicle must be the local player's; on other clients
    // the same kill sends nothing from here.
    if (NamesThisVehicle(info, "a kill (504)") && IsOwnVehicle()) SendDeathAnimationDone();
}

void CrashableVehicleBase::OnTankRespawned(EventId /*id*/, EventInfo* info) {
    if (NamesThisVehicle(info, "a respawn (101)")) Restore();
}

void CrashableVehicleBase::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    // The event's info is not read: the vehicle itself tells whether it is the main one, so other
    // vehicles' wrecks stay as they are.
    if (VehicleController* vehicle = vehicleController.Get(); vehicle != nullptr && vehicle->IsMain()) Restore();
}

void CrashableVehicleBase::ShowWreck() {
    CrashTransformVehicle* wreck = crashObject.Get();
    if (wreck == nullptr) return;
    engine::Transform* t = wreck->transform();
    // Detaching with the world pose kept leaves the wreck where the vehicle stood, and later moves
    // of the vehicle no longer carry it along.
    t->SetParent(nullptr, true);
    // Layer and renderer belong to each object, so setting them on the root alone would miss the
    // children. This runs before activation, so the wreck appears with them already set.
    ForEachBelow(*t, [](engine::Transform& part) {
        part.gameObject()->SetLayer(kDefaultLayer);
        if (auto* mesh = part.gameObject()->GetComponent<render::MeshRenderer>()) mesh->SetEnabled(true);
    });
    wreck->gameObject()->SetActive(true);
}

void CrashableVehicleBase::PutWreckBack() {
    CrashTransformVehicle* wreck = crashObject.Get();
    if (wreck == nullptr) return;
    engine::Transform* t = wreck->transform();
    // The parent comes first because the recorded position and rotation are relative to it; set
    // before this, they would be lost or read against the world.
    t->SetParent(initialParent.Get(), false);
    t->SetLocalPosition(initialLocalPosition);
    t->SetLocalRotation(initialLocalRotation);
    wreck->gameObject()->SetActive(false);
}

void CrashableVehicleBase::CopyTurretRotation(const engine::Transform* liveTurret) {
    const CrashTransformVehicle* wreck = crashObject.Get();
    engine::Transform* turret = wreck != nullptr ? wreck->turret.Get() : nullptr;
    // The local rotation is copied, so the wreck's turret keeps the live turret's angle to the
    // hull rather than its world heading.
    if (turret != nullptr && liveTurret != nullptr) turret->SetLocalRotation(liveTurret->localRotation());
}

void CrashableVehicleBase::ResetWreckTurret() {
    const CrashTransformVehicle* wreck = crashObject.Get();
    if (wreck == nullptr) return;
    if (engine::Transform* turret = wreck->turret.Get()) {
        turret->SetLocalRotation(engine::Quaternion::identity());
    } else {
        engine::Debug::LogWarning(fmt::format("Не навешен CrashTransformVehicle.turret! ({0})", wreck->gameObject()->name()));
    }
}

void CrashableVehicleBase::SetActiveOtherObjects(bool active) {
    const VehicleController* vehicle = vehicleController.Get();
    if (vehicle == nullptr || vehicle->bodykitController == nullptr) return;
    for (engine::Transform* special : vehicle->bodykitController->SpecialObjectTransforms()) {
        if (special != nullptr) special->gameObject()->SetActive(active);
    }
}

// Needs a wreck: ShowWreck merely returns without one, but the destination below reads
// `crashObject` directly, so callers test it first.
void CrashableVehicleBase::StartSinking(float depth) {
    const VehicleController* vehicle = vehicleController.Get();
    ShowWreck();
    CopyTurretRotation(vehicle != nullptr ? vehicle->Turret() : nullptr);
    SetActiveOtherObjects(false);
    // The end point is fixed once in world space: from height 10 with a depth of 3.5 the wreck
    // ends at 6.5.
    destination = crashObject->transform()->position() + engine::Vector3::down() * depth;
    isDescending = true;
}

void CrashableVehicleBase::SinkingStep(float rollSpeed) {
    CrashTransformVehicle* wreck = crashObject.Get();
    if (!isDescending || wreck == nullptr) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = wreck->transform();
    // MoveTowards doesn't overshoot. At 0.33 units a second a depth of 3.5 takes about 10.6
    // seconds.
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), destination, DESCENDING_SPEED * dt));
    if (rollSpeed != 0.0f) t->Rotate(engine::Vector3::forward(), rollSpeed * dt, engine::Space::Self);
    // Within 0.01 of the end the flag drops and later calls return at once; the wreck stays
    // visible until EndSinking.
    isDescending = engine::Vector3::Distance(t->position(), destination) > DISTANCE_COMPARISON_ACCURACY;
}

// Can also run when nothing was sinking, since each step sets a fixed state. Without a wreck the
// special objects are left alone.
void CrashableVehicleBase::EndSinking() {
    isDescending = false;
    if (!crashObject) return;
    PutWreckBack();
    ResetWreckTurret();
    SetActiveOtherObjects(true);
}

KR_COMPONENT(CrashableVehicleBase);
