/*
 * Places a fixed sight and a target sight on the interface and spins two sprites while the target
 * sight is shown. Moving and showing are separate: `SetState` and `ShowStaticObject` make the
 * objects visible, while the two `Show...GunSight` calls only move them.
 */
#include "src/hud/shell/module_gun_sight_cl.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/hud/shell/gun_sight_placement.h"

KR_DERIVED_COMPONENT(Module_GunSightCL, InterfaceModuleBase, KR_FIELD(staticGunsight), KR_FIELD(targetGunsight),
                     KR_FIELD(innerSprite), KR_FIELD(outerSprite), KR_FIELD(innerRotationSpeed),
                     KR_FIELD(outerRotationSpeed));

namespace {

void Turn(ui::BaseSprite* sprite, float degrees) {
    if (sprite == nullptr) return;
    engine::Transform* t = sprite->transform();
    // Multiplies onto the present rotation, so the small turns of each frame add up.
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace

void Module_GunSightCL::Awake() {
    GunSightModule::Awake();
    if (staticGunsight) staticGunsight->SetActive(false);
}

void Module_GunSightCL::SetState(States value) {
    state = value;
    if (targetGunsight) targetGunsight->SetActive(value == States::Target);
}

void Module_GunSightCL::ShowTargetGunSight(engine::Vector3 position, float) {
    if (!targetGunsight) return;
    engine::Transform* t = targetGunsight->transform();
    // Smoothing starts from where the sight is now, so it needs repeated calls to reach a still
    // target.
    t->SetPosition(GunSightPlacement::Smoothed(t->position(), GunSightPlacement::InterfacePosition(position)));
}

// Leaves `state` unchanged, which is why `UpdateWithOwnVehicle` also tests `activeSelf`.
void Module_GunSightCL::HideTargetGunSight() {
    if (targetGunsight) targetGunsight->SetActive(false);
}

void Module_GunSightCL::ShowStaticGunSight(engine::Vector3 position) {
    // A hidden fixed sight is not moved, so this call cannot bring it back after a death.
    if (!staticGunsight || !staticGunsight->activeSelf()) return;
    staticGunsight->transform()->SetPosition(GunSightPlacement::InterfacePosition(position));
}

void Module_GunSightCL::OnOwnVehicleKilled() {
    if (staticGunsight) staticGunsight->SetActive(false);
    HideTargetGunSight();
}

void Module_GunSightCL::UpdateWithOwnVehicle(VehicleController&) {
    if (state != States::Target || !targetGunsight || !targetGunsight->activeSelf()) return;
    // Speeds are in degrees per second: 90 over a frame of 0.02 s turns the sprite by 1.8 degrees.
    const float dt = engine::Time::deltaTime();
    Turn(innerSprite.Get(), innerRotationSpeed * dt);
    Turn(outerSprite.Get(), outerRotationSpeed * dt);
}

void Module_GunSightCL::ShowStaticObject() {
    if (staticGunsight) staticGunsight->SetActive(true);
}
