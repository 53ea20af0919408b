/*
 * Projects the direction from the own aircraft to the tagged sea-level object onto a circle each
 * frame. `Start` finds the object once, and `Update` leaves the marker where it was while either
 * of the two is missing.
 */
#include "src/hud/indicators/round_bar_vy.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(RoundBarVY);

void RoundBarVY::Start() {
    goForAltitudeFromSeaLevel = engine::FindWithTag("ForAltitudeFromSeaLevel");
    if (!goForAltitudeFromSeaLevel) engine::Debug::LogError("RoundBarVY: no object tagged \"ForAltitudeFromSeaLevel\"");
}

void RoundBarVY::Update() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !goForAltitudeFromSeaLevel) return;
    // Dropping z ignores how far ahead the object lies: local (3, 4, 50) gives v = (0.6, 0.8) and
    // a marker at (138, 184).
    const engine::Vector3 p = own->transform()->InverseTransformPoint(goForAltitudeFromSeaLevel->transform()->position());
    const engine::Vector3 v = engine::Vector3{p.x, p.y, 0.0f}.normalized();
    transform()->SetLocalPosition(v * kRadius);
    transform()->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), v));
}
