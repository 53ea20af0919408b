/*
 * Turns the own flying vehicle's speed and height into label texts and pointer positions. Start
 * works out the altitude band once from scene objects, the `MainTankAppeared` handler stores the
 * vehicle, and LateUpdate combines the two. Until a flying vehicle is stored, LateUpdate leaves
 * the labels and pointers alone. Both gauges reduce their value to a share of a range, which
 * PlacePointer turns into a local height.
 */
#include "src/hud/indicators/indicators_of_speed_n_altitude.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/capsule_collider.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/air_sea/flight_controller.h"

namespace {

// The bar's drawn height less the offset: 200 high at scale 1.5 with an offset of 20 gives 280. A
// missing bar gives 0.
float TopStop(const ui::SlicedSprite* bar, float offset) {
    return bar != nullptr ? bar->dimensions.y * bar->transform()->localScale().y - offset : 0.0f;
}

// The pointer's local height at `share` of its travel, kept between its stops.
void PlacePointer(engine::Transform* pointer, float share, float bottom, float top) {
    if (pointer == nullptr) return;
    engine::Vector3 local = pointer->localPosition();
    // The share scales the top stop from 0, not from the bottom stop: with stops 10 and 100, a
    // share of 0.5 gives 50, 0.05 is lifted to 10 and 1.2 is held at 100. The max keeps the upper
    // bound from falling below the lower one, for which std::clamp is undefined.
    local.y = std::clamp(top * share, bottom, std::max(bottom, top));
    pointer->SetLocalPosition(local);
}

}  // namespace

float IndicatorsOfSpeedNAltitude::MaxSpeedPointerPositionY() const {
    return TopStop(spriteSpeedBar.Get(), maxSpeedPointerPositionOffset);
}

float IndicatorsOfSpeedNAltitude::MaxAltitudePointerPositionY() const {
    return TopStop(spriteAltitudeBar.Get(), maxAltitudePointerPositionOffset);
}

void IndicatorsOfSpeedNAltitude::Awake() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &IndicatorsOfSpeedNAltitude::Init}, 3);
    // The handler is virtual and empty here, so a derived class can react to a respawn by
    // overriding it, without a subscription of its own.
    Dispatcher::Subscribe(EventId::MyTankRespawned, {this, &IndicatorsOfSpeedNAltitude::OnMyTankRespawned}, 3);
}

void IndicatorsOfSpeedNAltitude::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &IndicatorsOfSpeedNAltitude::Init});
    Dispatcher::Unsubscribe(EventId::MyTankRespawned, {this, &IndicatorsOfSpeedNAltitude::OnMyTankRespawned});
}

void IndicatorsOfSpeedNAltitude::Start() {
    engine::GameObject* boundary = engine::FindWithTag("outOfMapCol");
    engine::GameObject* seaLevel = engine::FindWithTag("ForAltitudeFromSeaLevel");
    const auto* capsule = boundary != nullptr ? boundary->GetComponent<physics::CapsuleCollider>() : nullptr;
    // Without both objects the three heights keep their 0, and LateUpdate's check for an empty
    // band avoids the division.
    if (capsule == nullptr || seaLevel == nullptr) return;
    // For a boundary at height 0, a capsule centre of 50, the default offset of 150 and a radius
    // of 300, the middle is 200 and the band runs from -100 to 500.
    const float middle = boundary->transform()->position().y + capsule->center().y + magicOffset;
    maxAltitudeY = middle + capsule->radius();
    minAltitudeY = middle - capsule->radius();
    reductionRatioOfAltitude = std::fabs(maxAltitudeY - seaLevel->transform()->position().y);
}

void IndicatorsOfSpeedNAltitude::Init(EventId /*id*/, EventInfo* /*info*/) {
    // The cast gives null for a vehicle that does not fly, which keeps LateUpdate idle.
    flightController = dynamic_cast<FlightController*>(BattleState::MyVehicle());
}

void IndicatorsOfSpeedNAltitude::LateUpdate() {
    FlightController* flight = flightController.Get();
    if (flight == nullptr) return;
    const float speed = flight->CurrentSpeed();
    if (lblSpeedVY) lblSpeedVY->SetText(std::to_string(engine::Mathf::CeilToInt(2.0f * speed)));
    const float speedRange = flight->MaxSpeed() - flight->minSpeed;
    // Equal minimum and maximum speeds would divide by zero, so the share is then 0.
    PlacePointer(speedPointer.Get(), speedRange != 0.0f ? (speed - flight->minSpeed) / speedRange : 0.0f,
                 MinSpeedPointerPositionY(), MaxSpeedPointerPositionY());
    const float y = flight->transform()->position().y;
    const float band = maxAltitudeY - minAltitudeY;
    PlacePointer(altitudePointer.Get(), band != 0.0f ? (y - minAltitudeY) / band : 0.0f, MinAltitudePointerPositionY(),
                 MaxAltitudePointerPositionY());
    if (lblAltitudeVY) {
        lblAltitudeVY->SetText(
            std::to_string(engine::Mathf::CeilToInt(reductionRatioOfAltitude - std::fabs(maxAltitudeY - y))));
    }
}

KR_COMPONENT(IndicatorsOfSpeedNAltitude, KR_FIELD(spriteSpeedBar), KR_FIELD(lblSpeedVY), KR_FIELD(speedPointer),
             KR_FIELD(maxSpeedPointerPositionOffset), KR_FIELD(minSpeedPointerPositionOffset),
             KR_FIELD(spriteAltitudeBar), KR_FIELD(lblAltitudeVY), KR_FIELD(altitudePointer),
             KR_FIELD(maxAltitudePointerPositionOffset), KR_FIELD(minAltitudePointerPositionOffset),
             KR_FIELD(magicOffset));
