/*
 * Ties one point to one wheel and feeds that wheel's contact into the shared marks.
 * CheckGroundContact leaves its result in `hitPoint` and `hitNormal`, and Draw reads them from
 * there, so Draw belongs after a check that returned true. `lastSkidmarkId` carries the strip from
 * call to call: Draw passes it in and stores the slot it gets back.
 */
#include "src/fx/scenery/skidmarks_point.h"

#include <limits>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/skidmarks.h"
#include "src/fx/scenery/skidmarks_hittable.h"

KR_COMPONENT(SkidmarksPoint, KR_FIELD(skidmarkWidth));

void SkidmarksPoint::Awake() {
    vehicleController = gameObject()->GetComponentInParent<FxVehicle>();
    // A missing vehicle stays null through the cast, which leaves `m_vehicleObject` empty, and the
    // wheel search then finds nothing.
    if (const auto* vehicle = dynamic_cast<const engine::Component*>(vehicleController)) {
        m_vehicleObject = vehicle->gameObject();
    }
    // Read only here, so the scene's Skidmarks must have run its own Awake first; otherwise the
    // reference stays empty and Draw adds nothing.
    skidmarks = Skidmarks::Instance();
    // Needs `m_vehicleObject`, so it comes after the vehicle lookup.
    closestWheel = FindClosestWheelOrDefault();
    if (closestWheel != nullptr) m_wheelComponent = dynamic_cast<engine::Component*>(closestWheel);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &SkidmarksPoint::OnVehicleKilledOrRespawned},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &SkidmarksPoint::OnVehicleKilledOrRespawned},
                          Dispatcher::NORMAL_PRIORITY);
}

void SkidmarksPoint::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &SkidmarksPoint::OnVehicleKilledOrRespawned});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &SkidmarksPoint::OnVehicleKilledOrRespawned});
}

ISkidmarksHittable* SkidmarksPoint::FindClosestWheelOrDefault() const {
    if (!m_vehicleObject) return nullptr;
    ISkidmarksHittable* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector3 here = transform()->position();
    for (ISkidmarksHittable* wheel : m_vehicleObject->GetComponentsInChildren<ISkidmarksHittable>(true)) {
        if (wheel->HasSkidmarksPoint()) continue;
        const auto* component = dynamic_cast<const engine::Component*>(wheel);
        if (component == nullptr) continue;
        // Squared distances order the wheels just as true ones would, without the square root.
        const float distance = (component->transform()->position() - here).sqrMagnitude();
        if (distance < closestDistance) {
            closest = wheel;
            closestDistance = distance;
        }
    }
    // Claims the wheel at once: of two points nearest the same wheel, the first to search gets it
    // and the other takes its next nearest free one.
    if (closest != nullptr) closest->SetHasSkidmarksPoint(true);
    return closest;
}

bool SkidmarksPoint::CheckGroundContact() {
    if (closestWheel == nullptr || !m_wheelComponent) return false;
    return closestWheel->TryGetGroundTouchHit(hitPoint, hitNormal);
}

void SkidmarksPoint::Draw() {
    if (!skidmarks) return;
    // This lift of 0.01 adds to the 0.02 in AddSkidMark, so marks sit 0.03 above the contact. The
    // final true selects this point's width over the shared `markWidth`.
    lastSkidmarkId = skidmarks->AddSkidMark(hitPoint + hitNormal * GROUND_OFFSET, hitNormal, 1.0f, lastSkidmarkId,
                                            skidmarkWidth, true);
}

void SkidmarksPoint::OnVehicleKilledOrRespawned(EventId, EventInfo* info) {
    // The event may concern another vehicle, so only one naming this vehicle counts. Without the
    // reset, a quad would stretch from the old place to the respawn point.
    if (vehicleController != nullptr && vehicleController->IsNamedIn(info)) lastSkidmarkId = DEFAULT_SKIDMARK_ID;
}
