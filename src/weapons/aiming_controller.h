// `AimingController`: a vehicle's auto-aim. Every frame it gathers the enemies in front of the
// turret whose aim box the gun's vertical plane crosses, nearest first, and casts rays from the
// shot point at each one's critical zone, then its centre, bottom and top, until a ray reaches the
// vehicle's own body; that vehicle becomes the `Target`, announced with `TargetAimed` (1700) on
// every change. Made by the vehicle when it resets its masks and owned by it; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace engine {
class Transform;
}

class AimingController {
public:
    using BoundsVertZone = VehicleController::BoundsVertZone;

    struct CheckedVehicle {
        VehicleController* vehicle = nullptr;
        engine::Bounds bounds;
        float sqrDistance = 0.0f;
        engine::Vector3 centerWorldPos;
    };
    // Nearer first; never equal, so candidates at one distance come in no set order.
    struct CheckedVehComparer {
        static int Compare(const CheckedVehicle& x, const CheckedVehicle& y) { return x.sqrDistance < y.sqrDistance ? -1 : 1; }
        bool operator()(const CheckedVehicle& x, const CheckedVehicle& y) const { return x.sqrDistance < y.sqrDistance; }
    };

    explicit AimingController(VehicleController& owner);
    virtual ~AimingController() = default;

    // The search of this frame; run for the own vehicle and, on the master, for bots.
    virtual void Aiming();
    // Rebuilds and sorts this frame's candidates.
    virtual void CollectAimedVehicles();
    // Forgets any lock; called when the player turns or centres the turret.
    virtual void ResetAutoaim() {}

    // One ray at one zone of a candidate: with `checkCritical` at its critical zone, which the ray
    // must meet; otherwise at `zone`, failing at once for the critical zone's own place.
    bool CheckVehZoneHit(VehicleController& vehicle, const engine::Bounds& bounds, engine::Vector3 aimPoint,
                         physics::RaycastHit& hit, bool checkCritical, BoundsVertZone zone);
    // Whether the ray from the shot point to the box centre moved sideways onto the gun's vertical
    // plane meets the box; that point is written out in any case.
    bool BoundsInSightYZ(const engine::Bounds& bounds, engine::Vector3& aimPoint) const;

    VehicleController* Target() const { return m_target.Get(); }
    engine::Vector3 TargetPosition() const { return m_targetPosition; }
    bool CritZoneAimed() const { return m_critZoneAimed; }
    void SetCritZoneAimed(bool value) { m_critZoneAimed = value; }
    const std::vector<CheckedVehicle>& CheckedVehicles() const { return checkedVehicles; }
    VehicleController& Vehicle() const { return owner; }

    float turretRotationAutoaim = 0.0f;

protected:
    static constexpr std::size_t kCandidatesCapacity = 10;

    // The turret, or the shot point for a vehicle without one.
    engine::Transform* TurretOrShotPoint() const;
    // In front of the turret (beside it counts).
    bool InFrontOfTurret(const VehicleController& vehicle) const;
    bool IsCandidateOwnerOrFriend(const VehicleController& vehicle) const;
    std::int32_t OwnerPlayerId() const;
    // The naval title's ship whose turret is still turning examines no candidate.
    bool ShipNotReady() const;

    VehicleController& owner;
    engine::Transform* shotPoint = nullptr;
    std::int32_t hitMask = 0;
    std::vector<CheckedVehicle> checkedVehicles;
    CheckedVehComparer checkedVehsComparer;
    engine::Ref<VehicleController> m_target;
    // The target's player id while there is one; 0 without.
    std::int32_t m_targetPlayerId = 0;
    engine::Vector3 m_targetPosition;
    bool m_critZoneAimed = false;
};
