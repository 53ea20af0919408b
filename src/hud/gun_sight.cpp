/*
 * Keeps the latest point and, from the first call on, reports it shown.
 */
#include "src/hud/gun_sight.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(GunSight);

void GunSight::ShowStaticGunSight(engine::Vector3 worldPoint) {
    staticSightPoint = worldPoint;
    staticSightShown = true;
}
