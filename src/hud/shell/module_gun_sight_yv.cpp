/*
 * Runs two separate wrappers: the static one is shown and placed by each static call, and the
 * target one is eased towards the aimed point. Aim events show or hide the target wrapper through
 * SetState, while target calls only move it.
 */
#include "src/hud/shell/module_gun_sight_yv.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "src/gui/widgets/progress_bar_sectored.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/shell/gun_sight_placement.h"

KR_DERIVED_COMPONENT(Module_GunSightYV, InterfaceModuleBase, KR_FIELD(staticGunSightWrapper),
                     KR_FIELD(targetGunSightWrapper), KR_FIELD(targetLockedBar));

void Module_GunSightYV::Awake() {
    GunSightModule::Awake();
    SetState(States::Static);
}

void Module_GunSightYV::SetState(States value) {
    state = value;
    if (targetGunSightWrapper) targetGunSightWrapper->SetActive(value == States::Target);
}

void Module_GunSightYV::ShowTargetGunSight(engine::Vector3 position, float) {
    if (!targetGunSightWrapper) return;
    // Without a module wrapper, easing starts from the target wrapper's own position.
    const engine::Vector3 reference =
        wrapper ? wrapper->transform()->position() : targetGunSightWrapper->transform()->position();
    targetGunSightWrapper->transform()->SetPosition(
        GunSightPlacement::Smoothed(reference, GunSightPlacement::InterfacePosition(position)));
}

void Module_GunSightYV::HideTargetGunSight() {
    // The state is left as it is, so the wrapper stays hidden until SetState(Target) is called
    // again.
    if (targetGunSightWrapper) targetGunSightWrapper->SetActive(false);
    if (targetLockedBar) targetLockedBar->OnHideGunSight();
}

void Module_GunSightYV::ShowStaticGunSight(engine::Vector3 position) {
    if (!staticGunSightWrapper) return;
    staticGunSightWrapper->SetActive(true);
    staticGunSightWrapper->transform()->SetPosition(GunSightPlacement::InterfacePosition(position));
}

IProgressBar* Module_GunSightYV::TargetLockedProgressBar() { return targetLockedBar.Get(); }

void Module_GunSightYV::OnOwnVehicleKilled() {
    // Lasts until the next ShowStaticGunSight, which activates the wrapper again.
    if (staticGunSightWrapper) staticGunSightWrapper->SetActive(false);
}
