/*
 * Flies a guided missile that detonates through a sphere set ahead of its body. `Update` moves it,
 * classifies the contact as one `HitObject` and ends the flight on anything but `None`, or past
 * its range; damage goes out for `Target` alone. Contacts are weighed in a fixed order: scenery,
 * flares, then the target.
 */
#include "src/weapons/saclos_missile_vy.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/flare_vy.h"
#include "src/weapons/item_damage.h"

KR_DERIVED_COMPONENT(SACLOSMissileVY, CommandGuidedShell, KR_FIELD(offsetSphereDetonation));

engine::Transform* SACLOSMissileVY::AimFrame(VehicleController& aimed) const {
    engine::Transform* shotPoint = aimed.ShotPoint();
    // A vehicle without a shot point is aimed at by its own transform.
    return shotPoint != nullptr ? shotPoint : aimed.transform();
}

engine::Vector3 SACLOSMissileVY::SphereDetonationPosition() const {
    // With an offset of 2 the sphere's centre lies 2 units ahead and its front edge 2.75.
    return transform()->position() + transform()->forward() * offsetSphereDetonation;
}

void SACLOSMissileVY::Update() {
    if (isExploded) return;
    // The result is left unused: coming near the aim point does not end this flight, contact does.
    Move();
    const HitObject hitObject = CheckHitting();
    if (hitObject == HitObject::Target) SendDamage();
    if (hitObject != HitObject::None || flightDistance > maxDistance) EndFlight(hitObject == HitObject::Target);
}

SACLOSMissileVY::HitObject SACLOSMissileVY::CheckHitting() {
    if (!contacts.Gather(SphereDetonationPosition(), HITTING_DISTANCE, hitMask, true)) return HitObject::None;
    const std::span<physics::Collider* const> colliders = contacts.Colliders();
    const std::span<FlareVY* const> entries = contacts.Flares();
    // A contact with neither flare nor vehicle is terrain or scenery. With a vehicle also in the
    // sphere, the scenery does not set the missile off.
    if (entries.empty() && !ItemDamage::AnyVehicle(colliders)) return HitObject::Other;
    if (FlareVY::OnlyOwnersFlare(entries, ownerId)) return HitObject::None;
    // After a failed roll the search goes on, so the target can still be hit beside a flare.
    if (!entries.empty() && RollInterception(entries, false)) return HitObject::Flare;
    for (const physics::Collider* collider : colliders) {
        if (target && collider->gameObject()->GetComponentInParent<VehicleController>() == target.Get()) {
            return HitObject::Target;
        }
    }
    return HitObject::None;
}

void SACLOSMissileVY::OnDestroy() {
    Shell::OnDestroy();
    // A missile removed in flight (the battle's end) ends its alarm.
    if (AlarmRaised()) EndAlarm();
}
