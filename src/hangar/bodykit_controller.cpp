// The bodykit controller's life cycle, its hangar events, the expiry of rented items and the
// camouflage painting.
#include "src/hangar/bodykit_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/kroval_timer.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/purchased_pattern.h"
#include "src/data/records/pattern.h"
#include "src/data/records/pattern_entity.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/gui_pager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(BodykitController, KR_FIELD(debugCamoId), KR_FIELD(debugStickerId));

namespace {

constexpr const char* kIgnoreMaterialTag = "IgnoreMaterial";
constexpr const char* kPatternShop = "PatternShop";
constexpr const char* kDecalShop = "DecalShop";
// `Vyndral` and `Yorvath`: their air vehicles carry low-detail meshes that wear the camouflage too.
constexpr Game kLodTitles = static_cast<Game>(8 | 1048576);

// Returns the shared Pattern of an id, made on first use and kept in GameData for the other
// models. The id is checked before the insert, so an unknown one returns null and adds no entry; a
// null entry already in the map is replaced.
std::shared_ptr<Pattern> PatternOf(std::int32_t id) {
    const auto found = GameData::patternTextureParams.find(id);
    if (found != GameData::patternTextureParams.end() && found->second) return found->second;
    if (!BodykitController::CheckCamoIdIsValid(id)) return nullptr;
    auto made = std::make_shared<Pattern>(id);
    GameData::patternTextureParams[id] = made;
    return made;
}

// True for low-detail names other than level zero: "Hull_LOD1" passes, while "Hull_LOD0" and plain
// "Hull" do not.
bool IsLod(const std::string& name) { return name.find("_LOD") != std::string::npos && name.find("_LOD0") == std::string::npos; }

}  // namespace

void BodykitController::Awake() {
    // Remembered rather than asked again, so OnDestroy removes the same subscriptions that were
    // made here even if the scene has changed by then.
    m_inHangar = GameData::IsHangarScene();
    if (m_inHangar) {
        Dispatcher::Subscribe(EventId::PageChanged, {this, &BodykitController::OnPageChanged}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::PatternSelected, {this, &BodykitController::OnPatternSelected}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::DecalSelected, {this, &BodykitController::OnDecalSelected}, Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &BodykitController::OnTankJoinedBattle}, Dispatcher::NORMAL_PRIORITY);
    }
}

void BodykitController::OnDestroy() {
    // A paint waiting for its mask must not go on to write to a destroyed model.
    if (m_drawCamouflage) m_drawCamouflage->Cancel();
    if (m_inHangar) {
        Dispatcher::Unsubscribe(EventId::PageChanged, {this, &BodykitController::OnPageChanged});
        Dispatcher::Unsubscribe(EventId::PatternSelected, {this, &BodykitController::OnPatternSelected});
        Dispatcher::Unsubscribe(EventId::DecalSelected, {this, &BodykitController::OnDecalSelected});
    } else {
        Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &BodykitController::OnTankJoinedBattle});
    }
}

void BodykitController::OnEnable() {
    // The timers are set for the installed vehicle's items, whichever vehicle this model shows,
    // and are dropped again in OnDisable.
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    if (!upgrades) return;
    for (const auto& [id, owned] : upgrades->OwnedCamouflages()) {
        if (owned) KrovalTimer::Subscribe(owned->CorrectedDeathTimeLong(), {this, &BodykitController::OnPatternExpired}, false);
    }
    for (const auto& [id, owned] : upgrades->OwnedDecals()) {
        if (owned) KrovalTimer::Subscribe(owned->CorrectedDeathTimeLong(), {this, &BodykitController::OnDecalExpired}, false);
    }
}

void BodykitController::OnDisable() {
    KrovalTimer::Unsubscribe({this, &BodykitController::OnPatternExpired});
    KrovalTimer::Unsubscribe({this, &BodykitController::OnDecalExpired});
}

const VehicleInfo* BodykitController::Info() const {
    if (!GameData::vehicleInfos) return nullptr;
    const auto found = GameData::vehicleInfos->find(m_vehicleId);
    return found != GameData::vehicleInfos->end() ? found->second.get() : nullptr;
}

VehicleController* BodykitController::Vehicle() const { return gameObject()->GetComponent<VehicleController>(); }

// Announces the finished drawing with the player's id and the camouflage id. A model without a
// VehicleController sends nothing; one whose controller has no data yet sends player id 0.
void BodykitController::SendCamouflageDrawn(std::int32_t camoId) const {
    const VehicleController* vehicle = Vehicle();
    if (vehicle == nullptr) return;
    EventInfo_II drawn(vehicle->data ? vehicle->data->playerId : 0, camoId);
    Dispatcher::SendLocalEvent(EventId::BattleCamouflageDrawn, &drawn);
}

// ---- hangar events and expiry ----

void BodykitController::OnPageChanged(EventId, EventInfo* info) {
    // The cast gives null for a null payload as well as for one of another type, so both end here.
    const auto* changed = dynamic_cast<const EventInfo_U*>(info);
    if (changed == nullptr || changed->objects.empty()) return;
    // The first object is the name of the page being left. Going from "PatternShop" to "Bank"
    // therefore matches below and replaces the previewed look with the installed one.
    const std::string& previous = changed->objects.front().AsString();
    if (previous == kPatternShop || previous == kDecalShop) UpdateByInstalledBodykits();
}

void BodykitController::OnPatternSelected(EventId, EventInfo* info) {
    const auto* selected = dynamic_cast<const EventInfo_I*>(info);
    // Each hangar model hears the selection, so only an active one that shows the installed
    // vehicle may draw the preview.
    if (selected == nullptr || !gameObject()->activeInHierarchy() || ProfileInfo::InstalledVehicle() != m_vehicleId) return;
    DrawCamouflage(selected->int1);
}

void BodykitController::OnDecalSelected(EventId, EventInfo* info) {
    const auto* selected = dynamic_cast<const EventInfo_I*>(info);
    if (selected == nullptr || !gameObject()->activeInHierarchy() || ProfileInfo::InstalledVehicle() != m_vehicleId) return;
    DrawDecal(selected->int1);
}

void BodykitController::OnPatternExpired() {
    // The expired items leave the profile before the event goes out, so its listeners already read
    // the profile without them.
    OnBodykitExpires();
    EventInfo_SimpleEvent expired;
    Dispatcher::SendLocalEvent(EventId::PatternExpired, &expired);
}

void BodykitController::OnDecalExpired() {
    OnBodykitExpires();
    EventInfo_SimpleEvent expired;
    Dispatcher::SendLocalEvent(EventId::DecalExpired, &expired);
}

void BodykitController::OnBodykitExpires() {
    // Runs in battle too; only the redraw below is limited to the hangar.
    ProfileInfo::RemoveExpiredBodykits();
    if (!GameData::IsHangarScene()) return;
    // A shop on screen keeps its preview; leaving it redraws.
    const std::string* page = GUIPager::ActivePageName();
    if (page != nullptr && (*page == kPatternShop || *page == kDecalShop)) return;
    UpdateByInstalledBodykits();
}

void BodykitController::UpdateByInstalledBodykits() {
    if (!GameData::IsHangarScene()) return;
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    // Another vehicle's model keeps its own look.
    if (!upgrades || upgrades->vehicleId != m_vehicleId) return;
    // Camouflage and decal are compared separately, so only what differs is redrawn. With 3
    // installed and 8 left over from a preview, 3 is painted again; if the preview was 3 as well,
    // nothing happens.
    if (currentCamoId != upgrades->CamouflageId()) DrawCamouflage(upgrades->CamouflageId());
    if (currentDecalId != upgrades->DecalId()) DrawDecal(upgrades->DecalId());
}

// ---- camouflage ----

bool BodykitController::CheckCamoIdIsValid(std::int32_t id) {
    // An id listed with a null record counts as invalid, which lets Paint dereference the record
    // without a further check.
    const auto found = GameData::patternEntities.find(id);
    return found != GameData::patternEntities.end() && found->second != nullptr;
}

const std::vector<std::string>& BodykitController::PatternShaders() {
    // Searched on first use and then kept. An empty result is not remembered as such, so a model
    // without matching materials is searched again on the next call.
    if (m_patternShaders.empty()) m_patternShaders = FindPatternShaders();
    return m_patternShaders;
}

std::vector<std::string> BodykitController::FindPatternShaders() const {
    std::vector<std::string> shaders;
    for (const render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        for (const render::MaterialPtr& material : renderer->sharedMaterials()) {
            // The mask property decides what counts as paintable. Renderers tagged
            // "IgnoreMaterial" are not left out here, so a shader listed by this search may still
            // yield no materials in CollectPaintableMaterials.
            if (material == nullptr || !material->HasProperty(Pattern::MASK_TEX_KEY)) continue;
            if (std::find(shaders.begin(), shaders.end(), material->shaderName()) == shaders.end()) {
                shaders.push_back(material->shaderName());
            }
        }
    }
    return shaders;
}

std::vector<render::MaterialPtr> BodykitController::CollectPaintableMaterials(const std::string& targetShader,
                                                                              bool searchInShared) const {
    std::vector<render::MaterialPtr> found;
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        if (renderer->CompareTag(kIgnoreMaterialTag)) continue;
        // Paint and reset work on materials(), the renderer's own copies, so the shared originals
        // kept as defaults stay unpainted.
        const std::vector<render::MaterialPtr>& slots = searchInShared ? renderer->sharedMaterials() : renderer->materials();
        for (const render::MaterialPtr& material : slots) {
            if (material == nullptr || material->shaderName() != targetShader) continue;
            // A material used in several slots or by several renderers is returned once.
            if (std::find(found.begin(), found.end(), material) == found.end()) found.push_back(material);
        }
    }
    return found;
}

void BodykitController::RefreshDefaultMaterials() {
    m_patternShaders = FindPatternShaders();
    // Filling the optional is what later allows a reset: ResetCamouflageTexture gives up while it
    // has no value.
    auto& defaults = m_defaultMaterials ? *m_defaultMaterials : m_defaultMaterials.emplace();
    for (const std::string& shader : m_patternShaders) {
        // The lookup creates the entry even if no material is collected for it, so the warning
        // below appears only when no shader has been found at all.
        std::vector<render::MaterialPtr>& list = defaults[shader];
        for (render::MaterialPtr& material : CollectPaintableMaterials(shader, true)) list.push_back(std::move(material));
    }
    if (defaults.empty()) engine::Debug::LogWarning("Check BodykitController.patternShader and actual vehicle material shader for matching!");
}

void BodykitController::DrawCamouflage(std::int32_t camoId) {
    // The older paint keeps its own token, now cancelled, and stops at its next check; the new
    // source gives this paint a fresh one.
    if (m_drawCamouflage) m_drawCamouflage->Cancel();
    m_drawCamouflage.emplace();
    Paint(camoId, m_drawCamouflage->Token());
}

engine::Task<> BodykitController::Paint(std::int32_t camoId, engine::CancellationToken token) {
    // The model can be destroyed while the coroutine waits, so this reference is tested before
    // members are used again.
    const engine::Ref<BodykitController> self(this);
    if (token.IsCancellationRequested()) co_return;
    std::shared_ptr<Pattern> previous;
    std::shared_ptr<engine::Texture2D> lastTexture;
    // Notes the mask being replaced so that it can be released at the end. Going from 7 to 9 notes
    // 7; repainting 7 with 7 notes nothing, which keeps the mask in use loaded, and 0 and -1 have
    // no mask.
    if (currentCamoId >= 1 && currentCamoId != camoId) {
        previous = PatternOf(currentCamoId);
        if (previous) lastTexture = previous->textureMask;
    }
    if (!CheckCamoIdIsValid(camoId)) {
        // Ids come from the profile and from other clients: an unknown one leaves the default look.
        if (camoId != 0 && camoId != DEFAULT_BODYKIT_ID) engine::Debug::LogWarning(fmt::format("Unknown camouflage id {0}", camoId));
        // Only a model that wears a known camouflage needs its defaults back; otherwise the
        // unknown id changes nothing.
        if (CheckCamoIdIsValid(currentCamoId)) {
            ResetCamouflageTexture();
            FixLODsMaterial();
            // Overwrites the -1 left by the reset. Going from 12 to 0 ends at 0, so
            // UpdateByInstalledBodykits finds no difference when the installed id is 0.
            currentCamoId = camoId;
        }
        co_return;
    }
    // Set before the first wait, so a comparison made while the mask loads already sees the id
    // being painted.
    currentCamoId = camoId;
    const std::shared_ptr<Pattern> pattern = PatternOf(camoId);
    const std::string key = GameData::patternEntities.at(camoId)->maskPropertyKey;
    // A copy, because RefreshDefaultMaterials may replace the member list during a wait, and the
    // model itself may go away.
    const std::vector<std::string> shaders = PatternShaders();
    for (const std::string& shader : shaders) {
        if (token.IsCancellationRequested()) co_return;
        for (const render::MaterialPtr& material : CollectPaintableMaterials(shader, false)) {
            if (token.IsCancellationRequested()) co_return;
            const std::shared_ptr<engine::Texture2D> texture = co_await pattern->GetTextureMask();
            // A paint overtaken (or a model destroyed) during the wait writes nothing: its mask
            // would sit under the newer paint's colours.
            if (!self || token.IsCancellationRequested()) co_return;
            material->SetTexture(key, texture ? texture->name() : std::string());
            material->SetTextureScale(key, pattern->GetScale(m_vehicleId));
            for (const auto& [property, color] : pattern->PropertyKeysToColors) material->SetColor(property, color);
        }
    }
    if (token.IsCancellationRequested()) co_return;
    // Comes after the loop because it copies the colours and mask from a material that must
    // already be painted.
    FixLODsMaterial();
    // The old mask is released only now that the materials carry the new one, and only if the
    // pattern still holds the same texture object as at the start; one loaded again in the
    // meantime is left alone.
    if (previous && lastTexture && previous->textureMask == lastTexture) previous->UnloadTexture();
    SendCamouflageDrawn(camoId);
}

void BodykitController::ResetCamouflageTexture() {
    if (!m_defaultMaterials) {
        engine::Debug::LogError("Default materials not found!");
        return;
    }
    // The lookup needs the old id, so it must come before currentCamoId is overwritten below.
    if (const auto found = GameData::patternTextureParams.find(currentCamoId);
        found != GameData::patternTextureParams.end() && found->second) {
        found->second->UnloadTexture();
    }
    currentCamoId = DEFAULT_BODYKIT_ID;
    for (const std::string& shader : PatternShaders()) {
        const auto defaults = m_defaultMaterials->find(shader);
        if (defaults == m_defaultMaterials->end()) continue;
        for (const render::MaterialPtr& instance : CollectPaintableMaterials(shader, false)) {
            for (const render::MaterialPtr& original : defaults->second) {
                // Copies are paired with their originals by name: "Hull (Instance)" takes its
                // properties from "Hull". The copy is restored in place, so the renderer keeps the
                // same material object.
                if (instance->name() != original->name() + std::string(MATERIAL_INSTANCE_POSTFIX)) continue;
                instance->CopyPropertiesFromMaterial(*original);
                break;
            }
        }
    }
    // Id 0 tells listeners that the camouflage is gone.
    SendCamouflageDrawn(0);
}

// Returns the first material with a mask on a mesh that is not low-detail, as the source for
// FixLODsMaterial; null when there is none.
render::MaterialPtr BodykitController::GetPaintableMaterial() const {
    for (render::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<render::MeshRenderer>(true)) {
        if (IsLod(renderer->gameObject()->name())) continue;
        for (const render::MaterialPtr& material : renderer->materials()) {
            if (material != nullptr && material->HasProperty(Pattern::MASK_TEX_KEY)) return material;
        }
    }
    return nullptr;
}

// Unlike CollectPaintableMaterials, this selects by object name and mask property rather than by
// shader, and does not filter repeats; writing the same values twice does no harm.
std::vector<render::MaterialPtr> BodykitController::GetLODPaintableMaterials() const {
    std::vector<render::MaterialPtr> found;
    for (render::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<render::MeshRenderer>(true)) {
        if (!IsLod(renderer->gameObject()->name())) continue;
        for (const render::MaterialPtr& material : renderer->materials()) {
            if (material != nullptr && material->HasProperty(Pattern::MASK_TEX_KEY)) found.push_back(material);
        }
    }
    return found;
}

void BodykitController::FixLODsMaterial() {
    // Outside a battle, or in other titles, the low-detail meshes are left as they are.
    if (BattleController::Instance() == nullptr || !GameData::IsGame(kLodTitles)) return;
    const render::MaterialPtr source = GetPaintableMaterial();
    if (source == nullptr) return;
    for (const render::MaterialPtr& target : GetLODPaintableMaterials()) {
        for (const std::string_view color : {Pattern::COLOR_FIRST_KEY, Pattern::COLOR_SECOND_KEY, Pattern::COLOR_THIRD_KEY}) {
            target->SetColor(color, source->GetColor(color));
        }
        target->SetTexture(Pattern::MASK_TEX_KEY, source->GetTexture(Pattern::MASK_TEX_KEY));
        // The scale is a fixed 4 by 4 instead of the source's. Paint may already have written the
        // vehicle's own scale to the same material, so this has to run after it.
        target->SetTextureScale(Pattern::MASK_TEX_KEY, PATTERN_TEXTURE_SCALE_LOD_YVH);
    }
}
