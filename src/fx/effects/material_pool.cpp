/*
 * Pools vehicle materials by name: a material's name is also its key in the map, so renaming one
 * elsewhere breaks its link to the shared entry. An event handler finds the vehicle and starts a
 * routine, which first registers the materials of all the vehicle's renderers and then puts the
 * registered ones in their slots. Both steps go through static calls that reach the current pool
 * by one global pointer. With no pool alive, adding does nothing and getting hands back the
 * material it was given.
 */
#include "src/fx/effects/material_pool.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/camera_battle.h"
#include "src/fx/fx_vehicle_ref.h"

KR_COMPONENT(MaterialPool);

namespace {

// Set in Awake and cleared in OnDestroy, so it is null before the first pool wakes and after the
// current one is destroyed.
MaterialPool* g_materialPool = nullptr;

constexpr std::string_view kCamouflageMask = "_MaskTex";

}  // namespace

MaterialPool* MaterialPool::Instance() { return g_materialPool; }

std::string MaterialPool::FormatMaterialName(std::string_view name) { return fmt::format("{0} {1}", name, SHARED_SUFFIX); }

// "Hull" with the id of vehicle 7 becomes "Hull (shared) (vehicleId: 7)", and with camouflage 3 as
// well "Hull (shared) (vehicleId: 7, camoId: 3)". These strings are map keys, so a change of
// format must reach every place that builds or looks up one.
std::string MaterialPool::FormatMaterialNameUnique(std::string_view name, std::string_view id) {
    return fmt::format("{0} {1} ({2})", name, SHARED_SUFFIX, id);
}

std::string MaterialPool::FormatMaterialId(std::int32_t vehicleId) { return fmt::format("vehicleId: {0}", vehicleId); }

std::string MaterialPool::FormatMaterialIdWithCamo(std::int32_t vehicleId, std::int32_t camoId) {
    return fmt::format("vehicleId: {0}, camoId: {1}", vehicleId, camoId);
}

// Only the presence of the property counts, not what it holds. The answer decides whether the
// camouflage id becomes part of the key, and so whether vehicles with different patterns can share
// the material.
bool MaterialPool::CheckMaterialIsForCamouflage(const render::Material& material) {
    return material.HasProperty(kCamouflageMask);
}

void MaterialPool::Awake() {
    g_materialPool = this;
    Dispatcher::Subscribe(EventId::BattleCamouflageDrawn, {this, &MaterialPool::OnBattleCamouflageDrawn},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BattleVehicleMaterialsChanged, {this, &MaterialPool::OnBattleVehicleMaterialsChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void MaterialPool::OnDestroy() {
    // The same handlers must be named here as in Awake, or the dispatcher would keep calling a
    // destroyed pool.
    Dispatcher::Unsubscribe(EventId::BattleCamouflageDrawn, {this, &MaterialPool::OnBattleCamouflageDrawn});
    Dispatcher::Unsubscribe(EventId::BattleVehicleMaterialsChanged, {this, &MaterialPool::OnBattleVehicleMaterialsChanged});
    // A newer pool may have taken over the pointer already; an older one that is destroyed later
    // must not clear it.
    if (g_materialPool == this) g_materialPool = nullptr;
}

// Names the material after its key so that a later lookup by name finds the entry. A name that
// already carries the suffix is left alone, so a material pooled before still leads to its first
// entry. The key is copied into the name before it is moved into the map, and that order has to
// stay.
void MaterialPool::Register(const render::MaterialPtr& material, std::string key, bool instanced) {
    if (material->name().find(SHARED_SUFFIX) == std::string::npos) material->SetName(key);
    // The first material registered under a key stays the shared one.
    if (materials.try_emplace(std::move(key), material).second && instanced) material->SetEnableInstancing(true);
}

render::MaterialPtr MaterialPool::Lookup(const render::MaterialPtr& material) const {
    const auto found = materials.find(material->name());
    return found != materials.end() ? found->second : material;
}

void MaterialPool::AddUnique(const render::MaterialPtr& material, std::string_view id) {
    if (g_materialPool != nullptr && material != nullptr) {
        g_materialPool->Register(material, FormatMaterialNameUnique(material->name(), id), true);
    }
}

// The id is not needed here: AddUnique has already written it into the material's name, which is
// what the lookup uses.
render::MaterialPtr MaterialPool::GetUnique(const render::MaterialPtr& material, std::string_view) {
    return g_materialPool != nullptr && material != nullptr ? g_materialPool->Lookup(material) : material;
}

// Keys by name alone, with no vehicle or camouflage id, and leaves the material's instancing
// setting as it is.
void MaterialPool::Add(const render::MaterialPtr& material) {
    if (g_materialPool != nullptr && material != nullptr) g_materialPool->Register(material, FormatMaterialName(material->name()), false);
}

render::MaterialPtr MaterialPool::Get(const render::MaterialPtr& material) {
    return g_materialPool != nullptr && material != nullptr ? g_materialPool->Lookup(material) : material;
}

void MaterialPool::BattleVehicleMaterialsPoolingAsync(FxVehicle& vehicle) {
    if (g_materialPool != nullptr) g_materialPool->StartRoutine(g_materialPool->Pooling(FxVehicleRef(&vehicle)));
}

// A vehicle with camouflage id 0 has nothing swapped, but the closing event is still sent, so
// listeners hear about unpainted vehicles too.
engine::Routine MaterialPool::Pooling(FxVehicleRef vehicle) {
    if (vehicle && vehicle->CamouflageId() != 0) {
        Renderers renderers;
        for (render::MeshRenderer* renderer : vehicle.Root()->gameObject()->GetComponentsInChildren<render::MeshRenderer>(true)) {
            renderers.emplace_back(renderer);
        }
        // Collecting has to finish before replacing starts: a material that is not registered yet
        // is looked up in vain and comes back unchanged.
        co_yield CollectVehicleMaterials(renderers, vehicle);
        co_yield ReplaceVehicleMaterials(renderers);
    }
    // The steps above take several frames, in which the vehicle may have gone; then no event is
    // sent.
    if (!vehicle) co_return;
    EventInfo_I pooled(vehicle->PlayerId());
    Dispatcher::Send(EventId::BattleVehicleMaterialsPooled, &pooled, Dispatcher::EventTargetType::Local);
}

// The list and the vehicle reference are taken by value because a coroutine keeps its parameters
// across frames, while a reference could outlive what it points to.
engine::Routine MaterialPool::CollectVehicleMaterials(Renderers renderers, FxVehicleRef vehicle) {
    int counter = 0;
    for (const engine::Ref<render::Renderer>& renderer : renderers) {
        if (!renderer || !vehicle) continue;
        // Reading the slots gives the renderer its own copies.
        const std::vector<render::MaterialPtr> slots = renderer->materials();
        for (const render::MaterialPtr& material : slots) {
            if (material == nullptr) continue;
            const std::string id = CheckMaterialIsForCamouflage(*material)
                                       ? FormatMaterialIdWithCamo(vehicle->VehicleId(), vehicle->CamouflageId())
                                       : FormatMaterialId(vehicle->VehicleId());
            AddUnique(material, id);
            // The count runs on from one renderer to the next and leaves out empty slots: with 45
            // materials the routine pauses after the 20th and the 40th.
            if (++counter % MATERIALS_PER_FRAME == 0) co_yield engine::NextFrame{};
        }
    }
}

engine::Routine MaterialPool::ReplaceVehicleMaterials(Renderers renderers) {
    int counter = 0;
    for (const engine::Ref<render::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        // Reads the slots again after collecting; the names given there lead each material to its
        // shared entry.
        const std::vector<render::MaterialPtr> slots = renderer->materials();
        std::vector<render::MaterialPtr> pooled;
        pooled.reserve(slots.size());
        for (const render::MaterialPtr& material : slots) {
            if (material == nullptr) {
                // An empty slot stays empty, so the materials after it keep their places.
                pooled.push_back(nullptr);
            } else {
                pooled.push_back(GetUnique(material, {}));
                ++counter;
            }
            if (counter % MATERIALS_PER_FRAME == 0) co_yield engine::NextFrame{};
        }
        // The pauses in the loop above let frames pass, so a renderer that was there at the start
        // may be gone by now.
        if (renderer) {
            renderer->SetSharedMaterials(std::move(pooled));
        } else {
            engine::Debug::LogWarning(
                "<color=orange>[MaterialPool][ReplaceVehicleMaterials] Warning! Renderer is null! </color>");
        }
    }
}

void MaterialPool::OnBattleCamouflageDrawn(EventId, EventInfo* info) {
    // The cast gives null for a missing payload as well as for one of another type, so both are
    // ignored.
    const auto* drawn = dynamic_cast<const EventInfo_II*>(info);
    if (drawn == nullptr) return;
    if (FxVehicle* vehicle = UpwardLink<CameraBattle>::Get().VehicleOf(drawn->int1)) BattleVehicleMaterialsPoolingAsync(*vehicle);
}

void MaterialPool::OnBattleVehicleMaterialsChanged(EventId, EventInfo* info) {
    const auto* changed = dynamic_cast<const EventInfo_I*>(info);
    if (changed == nullptr) return;
    FxVehicle* vehicle = UpwardLink<CameraBattle>::Get().VehicleOf(changed->int1);
    // A painted vehicle is pooled once its camouflage is drawn.
    if (vehicle != nullptr && vehicle->CamouflageId() == 0) BattleVehicleMaterialsPoolingAsync(*vehicle);
}
