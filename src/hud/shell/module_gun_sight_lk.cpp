/*
 * Keeps one wrapper on a point far along the own turret's forward line, recomputed in LateUpdate,
 * and lets target calls move the same wrapper instead. The state settles who wins: static
 * placement is ignored outside Static, while target calls do not look at it. Entry and respawn arm
 * a one-shot flag that makes the next static placement jump.
 */
#include "src/hud/shell/module_gun_sight_lk.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/hud/shell/gun_sight_placement.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(Module_GunSightLK, InterfaceModuleBase, KR_FIELD(gunsightWrapper), KR_FIELD(staticSpeed));

void Module_GunSightLK::SetState(States value) {
    if (value == state) return;
    // Static placement moves the wrapper without activating it, so leaving Target has to show it.
    if (state == States::Target && value == States::Static && gunsightWrapper) gunsightWrapper->SetActive(true);
    state = value;
}

void Module_GunSightLK::ShowTargetGunSight(engine::Vector3 position, float) {
    if (!gunsightWrapper) return;
    gunsightWrapper->SetActive(true);
    engine::Transform* t = gunsightWrapper->transform();
    t->SetPosition(GunSightPlacement::Smoothed(t->position(), GunSightPlacement::InterfacePosition(position)));
}

void Module_GunSightLK::ShowStaticGunSight(engine::Vector3 position) {
    if (state != States::Static || !gunsightWrapper) return;
    const engine::Vector3 p = GunSightPlacement::InterfacePosition(position);
    engine::Transform* t = gunsightWrapper->transform();
    if (instantlySetPosition) {
        // Cleared only when a placement really happens; a call that returned above leaves it
        // armed.
        instantlySetPosition = false;
        t->SetPosition(p);
        return;
    }
    // The cap keeps a long frame from overshooting: at speed 5, a frame of 0.02 s covers 0.1 of
    // the remaining way, while 0.3 s would give 1.5 and is held at 1.
    const float step = std::min(1.0f, staticSpeed * engine::Time::smoothDeltaTime());
    t->SetPosition(t->position() + (p - t->position()) * step);
}

void Module_GunSightLK::HideStaticGunSight() {
    if (gunsightWrapper) gunsightWrapper->SetActive(false);
}

void Module_GunSightLK::LateUpdate() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !own->IsMine()) return;
    const engine::Transform* turret = own->Turret();
    if (turret == nullptr) return;
    ShowStaticGunSight(turret->position() + turret->forward() * kStaticSightDistance);
}

void Module_GunSightLK::OnMainTankAppeared() { ShowWrapperExactlyNext(); }

void Module_GunSightLK::OnOwnVehicleRespawned() {
    // A Target state left from before the respawn would make LateUpdate's placements be ignored.
    state = States::Static;
    ShowWrapperExactlyNext();
}

void Module_GunSightLK::ShowWrapperExactlyNext() {
    instantlySetPosition = true;
    if (gunsightWrapper) gunsightWrapper->SetActive(true);
}
