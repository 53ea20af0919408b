// `MaterialPool`: lets the battle's vehicles of one model (and, for camouflage materials, of one
// pattern) share one material object per source material, with instanced drawing on. It registers
// the first material of each key, swaps every renderer's materials for the registered ones over
// several frames (20 materials a frame) and then sends `BattleVehicleMaterialsPooled` with the
// vehicle's player id. A battle scene component reached through its static calls; the most
// recently created one serves them. Handles `BattleCamouflageDrawn` and
// `BattleVehicleMaterialsChanged` (3). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"
#include "src/fx/fx_vehicle_ref.h"

class EventInfo;
class FxVehicle;
namespace render {
class Renderer;
}

class MaterialPool : public engine::Behaviour {
public:
    static constexpr int MATERIALS_PER_FRAME = 20;
    static constexpr std::string_view SHARED_SUFFIX = "(shared)";

    static MaterialPool* Instance();

    static std::string FormatMaterialName(std::string_view name);
    static std::string FormatMaterialNameUnique(std::string_view name, std::string_view id);
    static std::string FormatMaterialId(std::int32_t vehicleId);
    static std::string FormatMaterialIdWithCamo(std::int32_t vehicleId, std::int32_t camoId);
    static bool CheckMaterialIsForCamouflage(const render::Material& material);

    static void AddUnique(const render::MaterialPtr& material, std::string_view id);
    // The material registered under `material`'s current name, or `material` itself.
    static render::MaterialPtr GetUnique(const render::MaterialPtr& material, std::string_view id);
    static void Add(const render::MaterialPtr& material);
    static render::MaterialPtr Get(const render::MaterialPtr& material);

    // Starts the pooling of one battle vehicle; the caller does not wait for it.
    static void BattleVehicleMaterialsPoolingAsync(FxVehicle& vehicle);
    using Renderers = std::vector<engine::Ref<render::Renderer>>;
    static engine::Routine CollectVehicleMaterials(Renderers renderers, FxVehicleRef vehicle);
    static engine::Routine ReplaceVehicleMaterials(Renderers renderers);

    const std::map<std::string, render::MaterialPtr, std::less<>>& Materials() const { return materials; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Register(const render::MaterialPtr& material, std::string key, bool instanced);
    render::MaterialPtr Lookup(const render::MaterialPtr& material) const;
    engine::Routine Pooling(FxVehicleRef vehicle);
    void OnBattleCamouflageDrawn(EventId id, EventInfo* info);
    void OnBattleVehicleMaterialsChanged(EventId id, EventInfo* info);

    std::map<std::string, render::MaterialPtr, std::less<>> materials;
};
