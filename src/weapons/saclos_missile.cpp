/*
 * Steers a missile by `CommandGuidedShell` and decides when its flight ends. In a frame `Update`
 * moves it, gathers what its sphere meets, sends damage on a hit and then ends the flight if there
 * is a reason to. The state announcements frame the flight, from activation to return.
 */
#include "src/weapons/saclos_missile.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/flare_vy.h"

KR_DERIVED_COMPONENT(SACLOSMissile, CommandGuidedShell);

void SACLOSMissile::Activate(VehicleController& owner, std::int32_t damage, std::int32_t mask, std::int32_t victim,
                             ShellType type) {
    CommandGuidedShell::Activate(owner, damage, mask, victim, type);
    // Without a target no start is announced, and the call in `Disactivate` then sends nothing, as
    // the state has not changed.
    if (target) AnnounceShellState(true);
}

void SACLOSMissile::Disactivate() {
    CommandGuidedShell::Disactivate();
    AnnounceShellState(false);
}

void SACLOSMissile::Update() {
    if (isExploded) return;
    const bool tooClose = Move();
    Hit hit = CheckHitting();
    // Coming close to the aim point counts as a hit even when the sphere met nothing.
    if (tooClose) hit.isHitTarget = true;
    if (hit.isHitTarget) SendDamage();
    if (hit.intercepted || hit.flaresMet || hit.isHitTarget || flightDistance > maxDistance) EndFlight(hit.isHitTarget);
}

SACLOSMissile::Hit SACLOSMissile::CheckHitting() {
    Hit hit;
    if (!contacts.Gather(transform()->position(), HITTING_DISTANCE, hitMask, true)) return hit;
    const std::span<FlareVY* const> entries = contacts.Flares();
    if (FlareVY::OnlyOwnersFlare(entries, ownerId)) return hit;
    // The roll comes before the search for the target, so an interception wins when both are in
    // the sphere.
    if (!entries.empty() && RollInterception(entries, true)) {
        engine::Debug::LogError("Rocket has intercepted!!!");
        hit.intercepted = true;
        hit.flaresMet = true;
        return hit;
    }
    for (const physics::Collider* collider : contacts.Colliders()) {
        if (target && collider->gameObject()->GetComponentInParent<VehicleController>() == target.Get()) {
            hit.isHitTarget = true;
            break;
        }
    }
    // Reached with flares only after a failed roll; the flag still makes `Update` end the flight.
    hit.flaresMet = !entries.empty();
    return hit;
}
