// `IndicatorsOfSpeedNAltitude`: the speed and altitude tapes of the flying titles beside the gun
// sight. Late in every frame the speed label shows twice the own vehicle's speed rounded up and its
// pointer slides between its stops by the speed share; the altitude pointer slides by the height
// within the map's altitude band (above the "outOfMapCol" capsule's centre) and the label shows the
// height above the "ForAltitudeFromSeaLevel" marker, falling again above the band's top. Handles
// `MainTankAppeared` and `MyTankRespawned` (priority 3, from creation to destruction). A component
// of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "src/core/event_id.h"

class EventInfo;
class FlightController;
namespace ui {
class SlicedSprite;
class TextMesh;
}  // namespace ui

class IndicatorsOfSpeedNAltitude : public engine::Behaviour {
public:
    engine::Ref<ui::SlicedSprite> spriteSpeedBar;
    engine::Ref<ui::TextMesh> lblSpeedVY;
    engine::Ref<engine::Transform> speedPointer;
    float maxSpeedPointerPositionOffset = 0.0f;
    float minSpeedPointerPositionOffset = 0.0f;
    engine::Ref<ui::SlicedSprite> spriteAltitudeBar;
    engine::Ref<ui::TextMesh> lblAltitudeVY;
    engine::Ref<engine::Transform> altitudePointer;
    float maxAltitudePointerPositionOffset = 0.0f;
    float minAltitudePointerPositionOffset = 0.0f;
    // Vertical shift of the altitude band above the map boundary's centre.
    float magicOffset = 150.0f;

    // World heights of the band; the band's top above sea level.
    float maxAltitudeY = 0.0f;
    float minAltitudeY = 0.0f;
    float reductionRatioOfAltitude = 0.0f;

    float MaxSpeedPointerPositionY() const;
    float MinSpeedPointerPositionY() const { return minSpeedPointerPositionOffset; }
    float MaxAltitudePointerPositionY() const;
    float MinAltitudePointerPositionY() const { return minAltitudePointerPositionOffset; }

    void Awake() override;
    // The altitude band from the scene's boundary capsule and sea-level marker.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    virtual void OnMyTankRespawned(EventId /*id*/, EventInfo* /*info*/) {}

private:
    void Init(EventId id, EventInfo* info);

    engine::Ref<FlightController> flightController;
};
