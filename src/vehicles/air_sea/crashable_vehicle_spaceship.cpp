/*
 * Runs a killed spaceship's wreck animation and ends it once the clip stops playing. The kill
 * starts the clip, each frame puts the controlled copy exactly on the wreck, and Restore ends the
 * crash both here and when the own vehicle appears.
 */
#include "src/vehicles/air_sea/crashable_vehicle_spaceship.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/vehicles/base/vehicle_controller.h"

void CrashableVehicleSpaceship::OnTankKilled(EventId /*id*/, EventInfo* info) {
    if (NamesThisVehicle(info, "a kill (504)") && crashObject) Crash();
}

void CrashableVehicleSpaceship::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) { Restore(); }

void CrashableVehicleSpaceship::Crash() {
    engine::Transform* wreck = crashObject->transform();
    ShowWreck();
    wreck->SetPosition(transform()->position());
    if (engine::Animation* clip = animation.Get()) clip->Play();
    isCrashStarted = true;
}

void CrashableVehicleSpaceship::Update() {
    CrashTransformVehicle* wreck = crashObject.Get();
    if (!isCrashStarted || wreck == nullptr) return;
    if (IsControlledHere()) vehicleController->transform()->SetPosition(wreck->transform()->position());
    const engine::Animation* clip = animation.Get();
    // Without a clip this falls through, so the wreck goes back on the first update after the
    // kill.
    if (clip != nullptr && clip->isPlaying()) return;
    // Clears isCrashStarted, so the notice below goes out once per crash.
    Restore();
    if (IsOwnVehicle()) SendDeathAnimationDone();
}

void CrashableVehicleSpaceship::Restore() {
    isCrashStarted = false;
    PutWreckBack();
    if (engine::Animation* clip = animation.Get()) clip->Stop();
}

KR_DERIVED_COMPONENT(CrashableVehicleSpaceship, CrashableVehicleBase, KR_FIELD(animation));
