/*
 * Tests a sphere for contacts, then lists the colliders and picks the flares out of that list.
 */
#include "src/weapons/sphere_contacts.h"

#include "platform/physics/physics.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/flare_vy.h"

bool SphereContacts::Gather(engine::Vector3 center, float radius, std::int32_t mask, bool withFlares) {
    // Cleared before the early return, so that an empty sphere does not leave the previous
    // contacts readable.
    colliderCount = 0;
    flareCount = 0;
    if (!physics::Physics::CheckSphere(center, radius, mask)) return false;
    colliderCount = static_cast<std::size_t>(physics::Physics::OverlapSphereNonAlloc(center, radius, colliders, mask));
    if (withFlares) flareCount = FlareVY::Collect(Colliders(), flares);
    return colliderCount > 0;
}
