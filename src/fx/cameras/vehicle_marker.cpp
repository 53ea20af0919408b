/*
 * Switches a vehicle's renderers between their own materials and outlined copies of them. The
 * pooled-materials event for this vehicle starts `InitAsync`, which gathers the renderers and then
 * fills two tables keyed by renderer, one with the sources and one with the copies, spread over
 * several frames. `SetMarked` has no effect before the first such run is complete; after that it
 * assigns the materials of one table or the other. Zoom changes touch just the outline width of
 * the copies.
 */
#include "src/fx/cameras/vehicle_marker.h"

#include <algorithm>

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/collection_extensions.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_titles.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/fx/cameras/outline_exempt.h"
#include "src/fx/scenery/crash_transform_vehicle.h"

KR_COMPONENT(VehicleMarker, KR_FIELD(outlineKoef));

namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && engine::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// `CreateMarkedMaterials` compares source shaders with this name to choose between the two outline
// shaders, so it has to match the title's regular vehicle shader.
std::string_view VehicleMarker::RegularShaderNameFirst() {
    return GameTitles::IsGame(Game::Lokmara) ? SHADER_BUMPED_SPECULAR_EMISS_RGBMASK : SHADER_BUMPED_SPECULAR_RGBMASK;
}

void VehicleMarker::Awake() {
    vehicleController = gameObject()->GetComponentInChildren<FxVehicle>();
    Dispatcher::Subscribe(EventId::ZoomStateChanged, {this, &VehicleMarker::OnZoomStateChanged}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BattleVehicleMaterialsPooled, {this, &VehicleMarker::OnBattleVehicleMaterialsPooled},
                          Dispatcher::NORMAL_PRIORITY);
}

void VehicleMarker::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ZoomStateChanged, {this, &VehicleMarker::OnZoomStateChanged});
    Dispatcher::Unsubscribe(EventId::BattleVehicleMaterialsPooled, {this, &VehicleMarker::OnBattleVehicleMaterialsPooled});
}

void VehicleMarker::OnBattleVehicleMaterialsPooled(EventId, EventInfo* info) {
    const auto* pooled = dynamic_cast<const EventInfo_I*>(info);
    // The event can concern another vehicle, so its `int1` must equal this vehicle's player id; a
    // payload of another type is ignored.
    if (pooled == nullptr || !vehicleController || pooled->int1 != vehicleController->PlayerId()) return;
    StartRoutine(InitAsync());
}

engine::Routine VehicleMarker::InitAsync() {
    // An event that arrives while a run is under way is dropped, so two runs never fill the tables
    // at once.
    if (isInitializing) co_return;
    isInitializing = true;
    if (!vehicleController) {
        engine::Debug::LogError("VehicleMarker: There is no VehicleController to interact!");
        engine::Object::Destroy(this);
        co_return;
    }
    // The marker's routines end with it, so a marker destroyed on the way never gets past a wait.
    co_yield CollectVehicleRenderers();
    // Needs the finished `vehicleRenderers`, hence the wait for the collection first.
    co_yield CreateMarkedMaterials();
    isInitializing = false;
    isInitialized = true;
}

engine::Routine VehicleMarker::CollectVehicleRenderers() {
    std::vector<engine::Ref<render::Renderer>> collected;
    std::size_t index = 0;
    // A copy, because the loop waits between frames and the vehicle's own list may change
    // meanwhile.
    const std::vector<engine::Ref<render::Renderer>> all(vehicleController->Renderers().begin(),
                                                         vehicleController->Renderers().end());
    for (const engine::Ref<render::Renderer>& renderer : all) {
        // The index is tested before it grows, so the first wait comes ahead of the first renderer
        // and the next after a full batch.
        if (index++ % RENDERERS_PER_FRAME_CHECK == 0) co_yield engine::NextFrame{};
        // The first check returns true for null, which is what makes the dereference in the second
        // one valid.
        if (!CheckRendererIsNotForMarking(renderer.Get()) && !CheckRendererIsChildOfSpecialObject(*renderer)) {
            collected.push_back(renderer);
        }
    }
    vehicleRenderers = std::move(collected);
}

// True means the renderer is left out. Only mesh renderers can pass; shadows and stickers are told
// by the start of the object's name in either case, and parts under a `CrashTransformVehicle` are
// excluded too.
bool VehicleMarker::CheckRendererIsNotForMarking(const render::Renderer* renderer) const {
    if (renderer == nullptr || dynamic_cast<const render::MeshRenderer*>(renderer) == nullptr) return true;
    const std::string& name = renderer->gameObject()->name();
    if (StartsWithIgnoreCase(name, SHADOW_PATTERN) || StartsWithIgnoreCase(name, STICKER_PATTERN)) return true;
    if (renderer->gameObject()->GetComponent<OutlineExempt>() != nullptr) return true;
    return renderer->gameObject()->GetComponentInParent<CrashTransformVehicle>() != nullptr;
}

bool VehicleMarker::CheckRendererIsChildOfSpecialObject(const render::Renderer& renderer) const {
    const std::span<engine::Transform* const> special = vehicleController->SpecialObjectTransforms();
    return std::any_of(special.begin(), special.end(), [&](const engine::Transform* object) {
        return object != nullptr && renderer.transform()->IsChildOf(*object);
    });
}

engine::Routine VehicleMarker::CreateMarkedMaterials() {
    const std::string_view regular = RegularShaderNameFirst();
    sourceMaterials.clear();
    markedMaterials.clear();
    const std::vector<engine::Ref<render::Renderer>> renderers = vehicleRenderers;
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        render::Renderer* renderer = renderers[index].Get();
        // A renderer can be destroyed during one of the waits below.
        if (renderer == nullptr) continue;
        const render::MaterialPtr shared = renderer->sharedMaterial();
        if (shared == nullptr) {
            Json record;
            record["name"] = renderer->gameObject()->name();
            record["sharedMaterial"] = nullptr;
            engine::Debug::LogWarning(CollectionExtensions::ToJsonString(record));
            // Such a renderer gets an entry in neither table, so `SetMarked` leaves it alone.
            continue;
        }
        sourceMaterials[renderer] = shared;
        const std::string_view outlineShader =
            shared->shaderName() == regular ? OutlineShaderNameFirst() : OutlineShaderNameSecond();
        auto marked = std::make_shared<render::Material>(shared->name(), std::string(outlineShader));
        // Copying comes before the outline values are set, as it could otherwise overwrite them
        // with the source's.
        marked->CopyPropertiesFromMaterial(*shared);
        marked->SetColor(COLOR_PROPERTY_KEY, OUTLINE_COLOR);
        marked->SetFloat(OUTLINE_PROPERTY_KEY, outlineKoef * NORM_OUTLINE_WIDTH);
        // One step later in the queue than the source: 2000 becomes 2001, so the copy draws after
        // materials that share the source's queue.
        marked->SetRenderQueue(shared->renderQueue() + 1);
        markedMaterials[renderer] = std::move(marked);
        // Index 0 also meets this test, so the first wait follows the first material; skipped
        // renderers do not wait.
        if (index % MATERIALS_PER_FRAME_CREATE == 0) co_yield engine::NextFrame{};
    }
}

// Null for a renderer that has no outlined copy.
render::MaterialPtr VehicleMarker::MarkedMaterialOf(const render::Renderer* renderer) const {
    const auto found = markedMaterials.find(renderer);
    return found != markedMaterials.end() ? found->second : nullptr;
}

void VehicleMarker::SetMarked(bool value) {
    // With no renderers `m_marked` also stays unchanged, so the same request can still take effect
    // later.
    if (!isInitialized || value == m_marked || vehicleRenderers.empty()) return;
    const auto& table = value ? markedMaterials : sourceMaterials;
    for (const engine::Ref<render::Renderer>& renderer : vehicleRenderers) {
        if (!renderer) continue;
        if (const auto found = table.find(renderer.Get()); found != table.end()) renderer->SetSharedMaterial(found->second);
    }
    m_marked = value;
}

void VehicleMarker::OnZoomStateChanged(EventId, EventInfo*) {
    const BattleCamera* camera = BattleCamera::Instance();
    // Without a battle camera the normal width applies.
    const float width = camera != nullptr && camera->IsZoomed() ? ZOOMED_OUTLINE_WIDTH : NORM_OUTLINE_WIDTH;
    // The copies are updated even while the vehicle is unmarked, so a later `SetMarked` shows the
    // current width at once.
    for (const auto& [renderer, marked] : markedMaterials) marked->SetFloat(OUTLINE_PROPERTY_KEY, outlineKoef * width);
}
