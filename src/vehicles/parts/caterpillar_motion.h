// `CaterpillarMotion`: scrolls a tracked vehicle's track textures and spins its track wheels from the
// vehicle's forward speed and yaw rate. A standing vehicle counter-rotates its tracks when it turns;
// a moving one speeds up only the outer track. Visual only. A component on the vehicle beside its
// `VehicleController`; it holds its own material instances of the tracks (again after a quality
// change, `QualitySettingsChanged`). Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"

class EventInfo;
class VehicleController;

class CaterpillarMotion : public engine::Behaviour {
public:
    static constexpr float STILL_SPEED = 0.4f;

    // Left and right track speeds for forward speed `v` and yaw rate `w`.
    static std::pair<float, float> TrackSpeeds(float v, float w, float turningGain);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    engine::Ref<engine::GameObject> caterpillarLeft;
    engine::Ref<engine::GameObject> caterpillarRight;
    engine::Ref<engine::GameObject> caterpillarLeftLOD;
    engine::Ref<engine::GameObject> caterpillarRightLOD;
    engine::Ref<engine::GameObject> wheelsLeft;
    engine::Ref<engine::GameObject> wheelsRight;
    bool perpendicular = false;
    float trackSpinSpeed = 0.4f;
    float turningGain = 4.0f;
    float wheelSpinSpeed = 80.0f;

    engine::Ref<VehicleController> vehicleController;
    render::MaterialPtr caterpillarLeftMaterial;
    render::MaterialPtr caterpillarRightMaterial;
    render::MaterialPtr caterpillarLeftMaterialLOD;
    render::MaterialPtr caterpillarRightMaterialLOD;
    std::vector<engine::Ref<engine::Transform>> wheelTransformsLeft;
    std::vector<engine::Ref<engine::Transform>> wheelTransformsRight;

private:
    void CacheMaterials();
    void OnQualitySettingsChanged(EventId id, EventInfo* info);
    void Scroll(render::Material* material, float trackSpeed, float dt) const;
};
