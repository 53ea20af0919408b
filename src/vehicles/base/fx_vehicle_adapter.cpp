/*
 * Answers the effects' questions about a vehicle by forwarding them to the VehicleController on
 * the same object, and falls back to the FxVehicle defaults when there is none. Two lookups decide
 * which applies: Controller needs just the component, while Recorded also needs its data record. A
 * new getter whose answer depends on the record should go through Recorded.
 */
#include "src/vehicles/base/fx_vehicle_adapter.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/render/quality_settings.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(FxVehicleAdapter, KR_FIELD(clips));

namespace {

// Turns metres per second into kilometres per hour: 10 becomes 36.
constexpr float kMetresPerSecondToKmH = 3.6f;

}  // namespace

// Looks the component up on first use and keeps it. A failed lookup is not remembered, so a
// controller added later is still found.
VehicleController* FxVehicleAdapter::Controller() const {
    if (!vehicle) vehicle = GetComponent<VehicleController>();
    return vehicle.Get();
}

// Treats a controller without its data record as absent, which lets callers dereference data
// without a test of their own.
VehicleController* FxVehicleAdapter::Recorded() const {
    VehicleController* controller = Controller();
    return controller != nullptr && controller->data != nullptr ? controller : nullptr;
}

std::int32_t FxVehicleAdapter::PlayerId() const {
    const VehicleController* controller = Recorded();
    // Reads the record directly, hence Recorded; before the record is there the default id is
    // given.
    return controller != nullptr ? controller->data->playerId : FxVehicle::PlayerId();
}

std::int32_t FxVehicleAdapter::OwnerId() const {
    const VehicleController* controller = Controller();
    // Asks the controller itself, so the owner is known even while the record is missing.
    return controller != nullptr ? controller->OwnerId() : FxVehicle::OwnerId();
}

bool FxVehicleAdapter::IsMain() const {
    VehicleController* controller = Controller();
    // Without a controller the base decides, and the same holds for the other yes-or-no questions
    // below.
    return controller != nullptr ? controller->IsMain() : FxVehicle::IsMain();
}

bool FxVehicleAdapter::IsMine() const {
    VehicleController* controller = Controller();
    return controller != nullptr ? controller->IsMine() : FxVehicle::IsMine();
}

bool FxVehicleAdapter::IsExploded() const {
    const VehicleController* controller = Controller();
    return controller != nullptr ? controller->IsExploded() : FxVehicle::IsExploded();
}

bool FxVehicleAdapter::IsAvailable() const {
    const VehicleController* controller = Controller();
    return controller != nullptr ? controller->IsAvailable() : FxVehicle::IsAvailable();
}

std::int32_t FxVehicleAdapter::Armor() const {
    // Armour counts as record data: until the record exists, effects see the base's default and
    // not a value from a half-prepared controller. MaxArmor follows the same rule, so the pair
    // comes from one source.
    const VehicleController* controller = Recorded();
    return controller != nullptr ? controller->Armor() : FxVehicle::Armor();
}

std::int32_t FxVehicleAdapter::MaxArmor() const {
    const VehicleController* controller = Recorded();
    return controller != nullptr ? controller->MaxArmor() : FxVehicle::MaxArmor();
}

float FxVehicleAdapter::XAxisAcceleration() const {
    const VehicleController* controller = Controller();
    return controller != nullptr ? controller->XAxisAcceleration() : FxVehicle::XAxisAcceleration();
}

// From the velocity rather than the controller's `CurrentSpeed`, which some vehicle kinds answer
// in other units.
float FxVehicleAdapter::CurrentSpeed() const {
    VehicleController* controller = Controller();
    // Takes the part along the local z axis, so sideways sliding and climbing do not count and
    // moving backwards reads negative.
    return controller != nullptr ? controller->LocalVelocity().z : FxVehicle::CurrentSpeed();
}

float FxVehicleAdapter::MaxSpeed() const {
    // Needs the record, unlike CurrentSpeed. An effect that divides one by the other can therefore
    // get a real speed together with the default maximum while the record is missing.
    const VehicleController* controller = Recorded();
    return controller != nullptr ? controller->MaxSpeed() : FxVehicle::MaxSpeed();
}

// Built on CurrentSpeed, so it keeps the sign: -5 metres per second reads -18. The default is
// converted as well when there is no controller.
float FxVehicleAdapter::SpeedKmH() const { return CurrentSpeed() * kMetresPerSecondToKmH; }

std::int32_t FxVehicleAdapter::OthersLayerMask() const {
    const VehicleController* controller = Controller();
    return controller != nullptr ? controller->OthersLayerMask() : FxVehicle::OthersLayerMask();
}

engine::Transform* FxVehicleAdapter::Body() const {
    VehicleController* controller = Controller();
    return controller != nullptr ? controller->Body() : FxVehicle::Body();
}

std::int32_t FxVehicleAdapter::QualityLevel() const {
    // The machine's graphics setting applies to the player's own vehicle; others take the base's
    // level. IsMine already covers a missing controller, so no test is needed here.
    return IsMine() ? render::QualitySettings::GetQualityLevel() : FxVehicle::QualityLevel();
}

// The points come straight from the controller, which answers null where its kind has none.
engine::Transform* FxVehicleAdapter::LookPoint() const {
    VehicleController* controller = Controller();
    // The default stands in for a missing controller, not for a missing point: a null from the
    // controller is passed on, so callers have to test the result.
    return controller != nullptr ? controller->LookPoint() : FxVehicle::LookPoint();
}

engine::Transform* FxVehicleAdapter::ForCam() const {
    VehicleController* controller = Controller();
    return controller != nullptr ? controller->ForCam() : FxVehicle::ForCam();
}

engine::Transform* FxVehicleAdapter::CameraEndPoint() const {
    VehicleController* controller = Controller();
    return controller != nullptr ? controller->CameraEndPoint() : FxVehicle::CameraEndPoint();
}

engine::Transform* FxVehicleAdapter::Turret() const {
    VehicleController* controller = Controller();
    return controller != nullptr ? controller->Turret() : FxVehicle::Turret();
}

engine::Transform* FxVehicleAdapter::ShotPoint() const {
    VehicleController* controller = Controller();
    // A virtual call, so each vehicle kind uses its own search; a spaceship, for instance, tries
    // its turret's child before the one on the hull.
    return controller != nullptr ? controller->ShotPoint() : FxVehicle::ShotPoint();
}

engine::Transform* FxVehicleAdapter::CannonEnd() const {
    VehicleController* controller = Controller();
    // Resolved by the vehicle kind in the same way, and may be null if the model has no such
    // child.
    return controller != nullptr ? controller->CannonEnd() : FxVehicle::CannonEnd();
}

engine::Vector3 FxVehicleAdapter::TargetPosition() const {
    const VehicleController* controller = Controller();
    return controller != nullptr ? controller->TargetPosition() : FxVehicle::TargetPosition();
}

bool FxVehicleAdapter::IsVisible() const {
    const VehicleController* controller = Controller();
    return controller != nullptr ? controller->IsVisible() : FxVehicle::IsVisible();
}

void FxVehicleAdapter::SetIsVisible(bool value) {
    // Without a controller the value is dropped, not stored for later, so a caller that comes too
    // early has to set it again.
    if (VehicleController* controller = Controller()) controller->SetIsVisible(value);
}

void FxVehicleAdapter::SetIsMarked(bool value) {
    // Dropped in the same way when no controller is found.
    if (VehicleController* controller = Controller()) controller->SetIsMarked(value);
}

std::int32_t FxVehicleAdapter::VehicleId() const {
    const VehicleController* controller = Recorded();
    return controller != nullptr ? controller->VehicleId() : FxVehicle::VehicleId();
}

std::int32_t FxVehicleAdapter::CamouflageId() const {
    const VehicleController* controller = Recorded();
    // The pattern is read straight from the record, so the null test in Recorded is what protects
    // this access.
    return controller != nullptr ? controller->data->patternId : FxVehicle::CamouflageId();
}

std::span<const engine::Ref<render::Renderer>> FxVehicleAdapter::Renderers() const {
    const VehicleController* controller = Controller();
    // A span owns nothing: it looks into the controller's own list, so use it at once and do not
    // keep it across frames, where the list may change or the vehicle may be gone.
    return controller != nullptr ? std::span(controller->Renderers()) : FxVehicle::Renderers();
}

std::span<engine::Transform* const> FxVehicleAdapter::SpecialObjectTransforms() const {
    // Two things may be absent here, the controller and its bodykit; either one leads to the
    // default. The result is a view as well, with the same limit on how long it may be held.
    const VehicleController* controller = Controller();
    return controller != nullptr && controller->bodykitController != nullptr
               ? controller->bodykitController->SpecialObjectTransforms()
               : FxVehicle::SpecialObjectTransforms();
}
