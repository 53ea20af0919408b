/*
 * Turns stored contact points into dust when the hull starts to rock. OnCollisionEnter only stores
 * the points; Update decides when to use them, and `isDusting` holds back further puffs until the
 * rocking has died down.
 */
#include "src/vehicles/tanks/dust_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/map_particles.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Room for the points of a whole hull on the ground, so a touch with more of them than any before
// does not grow the list mid-battle.
constexpr std::size_t kReservedContacts = 32;

}  // namespace

void DustController::Awake() {
    vehicleController = gameObject()->GetComponent<VehicleController>();
    groundContacts.reserve(kReservedContacts);
}

void DustController::OnCollisionEnter(const physics::Collision& collision) {
    // Replaces the earlier touch's points and reuses the reserved room.
    groundContacts.assign(collision.contacts.begin(), collision.contacts.end());
    m_touched = true;
}

void DustController::Update() {
    const MapParticles* particles = MapParticles::Instance();
    VehicleController* vehicle = vehicleController.Get();
    if (particles == nullptr || particles->GroundDust() == nullptr || vehicle == nullptr || !vehicle->IsAvailable() ||
        !m_touched) {
        return;
    }
    const engine::Vector3 rates = vehicle->LocalAngularVelocity();
    // Both rates must fall below the threshold before dust can start again: at 0.5, a pitch of 0.2
    // with a roll of 0.6 still counts as rocking. Yaw is ignored, so turning on the spot raises
    // none.
    if (std::fabs(rates.x) < angularVelocityThreshold && std::fabs(rates.z) < angularVelocityThreshold) {
        isDusting = false;
        return;
    }
    if (isDusting) return;
    // A negative limit becomes 0 before the cast, which would otherwise make it huge.
    const std::size_t puffs = std::min(groundContacts.size(), static_cast<std::size_t>(std::max(maxParticleSystems, 0)));
    for (std::size_t i = 0; i < puffs; ++i) {
        EffectPoolDispatcher::GetFromPool(particles->GroundDust(), groundContacts[i].point,
                                          engine::Quaternion::identity(), false, nullptr, false);
    }
    isDusting = true;
}

KR_COMPONENT(DustController, KR_FIELD(maxParticleSystems), KR_FIELD(angularVelocityThreshold));
