// `HangarVehicle`: the hangar's placeholder of one catalogue vehicle; the vehicle storage holds one
// per vehicle and activates the selected one. Each activation loads the model from the bundle
// "vehicleshangar" under the placeholder, aligns it, sets up its bodykit and, for an owned vehicle,
// paints it, brings its materials to the graphics level and announces `HangarVehicleGeometryLoaded`;
// a deactivation destroys the model and ends the load it started. It hands the hangar camera the
// model's camera parameters. A behaviour on the placeholder's object; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/cancellation.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/render/mesh.h"
#include "src/core/event_id.h"
#include "src/fx/cameras/hangar_vehicle_cam_params.h"

class BodykitController;
class EventInfo;
class VehicleInfo;
namespace render {
class Renderer;
}

class HangarVehicle : public engine::Behaviour {
public:
    static constexpr const char* kComingSoonModel = "Tank_ComingSoon";
    static constexpr const char* kBundle = "vehicleshangar";
    static constexpr const char* kVehiclePoint = "VehiclePoint";
    static constexpr const char* kHangarPoint = "HangarPoint";

    // The vehicle's id; set by the storage that makes the placeholder. 0 or less never loads.
    std::int32_t Id = 0;

    // Raised with the parameters (null: none) each time they are set.
    engine::Event<HangarVehicleCamParams*> CamParamsLoaded;

    HangarVehicleCamParams* CamParams() const { return camParams.Get(); }
    void SetCamParams(HangarVehicleCamParams* value) {
        camParams = value;
        CamParamsLoaded.Invoke(value);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The catalogue record of `Id`, or null.
    const VehicleInfo* Info() const;
    // The loaded model's painting component; null without a model.
    BodykitController* Bodykit() const;
    // The first node (this one first, depth first, inactive ones too) named "Body" or under one
    // named "Mesh_Body" that has a renderer; cached. Null without one.
    engine::GameObject* Body();
    render::Renderer* BodyRenderer();
    render::MeshPtr BodyMeshFilter();
    // The id parsed from the object's name; throws std::invalid_argument when there is none.
    std::int32_t IdFromObjectName() const;
    // The first "_"-separated piece as a decimal id (the second in a name holding Corvell's short
    // name); false when it does not parse.
    static bool TryParseIdFromObjectName(std::string_view name, std::int32_t& id);

private:
    engine::Task<> LoadGeometry(std::uint32_t activation);
    engine::Task<> ChangeMaterials();
    void CorrectVehiclePosition(engine::Transform& model);
    engine::Transform* GetVehiclePoint();
    void CenterVehicle();
    void DestroyModel();
    void OnQualityLevelChanged(EventId id, EventInfo* info);

    engine::Ref<HangarVehicleCamParams> camParams;
    engine::Ref<BodykitController> m_bodykit;
    engine::Ref<engine::GameObject> m_bodyMesh;
    engine::Ref<engine::Transform> m_vehiclePoint;
    bool m_isNoVehiclePoint = false;
    // Counts the activations; a load of an ended one stops and leaves nothing.
    std::uint32_t m_activations = 0;
    bool m_active = false;
    std::optional<engine::CancellationSource> m_materialChange;
};
