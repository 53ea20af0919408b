/*
 * Keeps a cached copy of the engine's quality level and replaces model materials by name. The
 * three vehicle and object entry points go through MaterialsSetting, which prefers switcher
 * components and otherwise, for certain titles only, walks the mesh renderers. For each renderer
 * ChangeMaterials derives the variant's name from the present one, loads it and writes the whole
 * list back. These tasks suspend between steps, so objects needed after a wait are held as
 * references and tested again.
 */
#include "src/data/quality_manager.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/camouflage_refresh.h"
#include "src/data/game_data.h"
#include "src/data/material_variants.h"
#include "src/data/settings.h"
#include "src/data/quality/material_switchers.h"

KR_COMPONENT(QualityManager);

namespace {

// The titles whose models switch variants by name (the mask as the shipped clients test it).
constexpr Game kNamedVariantTitles = static_cast<Game>(17829902);

// Searches from the start after each cut, so a match formed by joining the two sides goes too:
// cutting "_min" from "_m_minin" leaves "_min", which is then cut as well. `part` must not be
// empty, since an empty view is found every time and the loop would not end.
void EraseAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

void QualityManager::Awake() {
    if (s_instance != nullptr && s_instance != this) {
        Destroy(this);
        return;
    }
    s_instance = this;
    s_currentQualityLevel = render::QualitySettings::GetQualityLevel();
    engine::DontDestroyOnLoad(gameObject());
}

void QualityManager::OnDestroy() {
    // A duplicate destroyed by Awake also passes here, and the test keeps it from clearing the
    // first component's pointer.
    if (s_instance == this) s_instance = nullptr;
}

std::string_view QualityManager::QualitySuffix() {
    return s_currentQualityLevel < 2 ? MIN_QUALITY_SUFFIX : MAX_QUALITY_SUFFIX;
}

void QualityManager::SetQualityLevel(std::int32_t newLevel) {
    if (newLevel == s_currentQualityLevel) return;
    // The engine and the cached level are both updated before the event goes out, because
    // listeners such as `QualityCutter` read the engine's level while handling it. `info` lives on
    // this stack frame, so its address must not be kept after the call.
    render::QualitySettings::SetQualityLevel(newLevel, true);
    s_currentQualityLevel = newLevel;
    EventInfo_I info(newLevel);
    Dispatcher::SendLocalEvent(EventId::QualityLevelChanged, &info);
}

std::string_view QualityManager::GetMaterialQualitySuffix(MaterialQualityLevel qualityLevel) {
    switch (qualityLevel) {
        case MaterialQualityLevel::mobile_max:
        case MaterialQualityLevel::pc_max:
            return MAX_QUALITY_SUFFIX;
        default:
            return MIN_QUALITY_SUFFIX;
    }
}

// A name with no known suffix is taken to have no variants and is left alone. For target "_max",
// "Hull_min (Instance)" needs replacing and "Hull_max" does not. "Hull_Umax" needs it too, as it
// ends in "Umax" and not in "_max".
bool QualityManager::CheckMaterialNeedsReplacement(std::string_view materialName, std::string_view targetQualitySuffix) {
    std::string name(materialName);
    EraseAll(name, INSTANCE_SUFFIX);
    if (name.ends_with(targetQualitySuffix)) return false;
    return name.ends_with(MIN_QUALITY_SUFFIX) || name.ends_with(MAX_QUALITY_SUFFIX) || name.ends_with(UMAX_QUALITY_SUFFIX);
}

// The instance mark goes as well, since the result is the name to load: "Hull_min (Instance)" with
// "_max" becomes "Hull_max".
std::string QualityManager::GetMaterialClearName(std::string_view materialName, std::string_view qualitySuffix) {
    std::string name(materialName);
    for (const std::string_view part : {INSTANCE_SUFFIX, MIN_QUALITY_SUFFIX, MAX_QUALITY_SUFFIX, UMAX_QUALITY_SUFFIX}) {
        EraseAll(name, part);
    }
    return name.append(qualitySuffix);
}

void QualityManager::RefreshCamo(engine::GameObject* obj) {
    if (obj != nullptr) UpwardLink<CamouflageRefresh>::Get().Refresh(obj);
}

engine::Task<render::MaterialPtr> QualityManager::MaterialLoading(render::MaterialPtr sharedMaterial,
                                                                  std::string materialName) {
    render::MaterialPtr loaded;
    if (MaterialVariants* variants = UpwardLink<MaterialVariants>::Installed()) {
        loaded = co_await variants->Load(materialName);
    }
    if (loaded == nullptr) {
        engine::Debug::LogError("Material '" + materialName + "' doesn't loaded! Current material: '" +
                                (sharedMaterial ? sharedMaterial->name() : std::string()) + "'.");
    }
    co_return loaded;
}

engine::Task<> QualityManager::ChangeMaterials(render::Renderer* renderer, MaterialQualityLevel qualityLevel) {
    if (renderer == nullptr || renderer->sharedMaterials().empty()) co_return;
    // Loading may span frames in which the renderer is destroyed, so it is reached through this
    // reference afterwards. The slots are edited in a copy and written back in one call, so the
    // renderer never shows a half-replaced list.
    const engine::Ref<render::Renderer> alive(renderer);
    std::vector<render::MaterialPtr> materials = renderer->sharedMaterials();
    const std::string_view suffix = GetMaterialQualitySuffix(qualityLevel);
    for (render::MaterialPtr& slot : materials) {
        if (slot == nullptr || !CheckMaterialNeedsReplacement(slot->name(), suffix)) continue;
        render::MaterialPtr loaded = co_await MaterialLoading(slot, GetMaterialClearName(slot->name(), suffix));
        // A variant that failed to load leaves the slot's material in place rather than an empty slot.
        if (loaded != nullptr) slot = std::move(loaded);
    }
    if (alive) alive->SetSharedMaterials(std::move(materials));
}

engine::Task<> QualityManager::MaterialsSwitching(std::vector<engine::Ref<engine::Behaviour>> materialSwitchers,
                                                  engine::CancellationToken cts) {
    for (const engine::Ref<engine::Behaviour>& switcher : materialSwitchers) {
        if (switcher) UpwardLink<MaterialSwitchers>::Get().Switch(*switcher, Settings::GraphicsLevel());
        // Tested after the switch, so one switcher is handled even when the token is already
        // cancelled. The graphics level is read afresh for each switcher, so a change midway
        // applies to the rest.
        if (cts.IsCancellationRequested()) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Task<> QualityManager::MaterialsSetting(engine::GameObject* obj, ::GraphicsLevel graphicsLevel,
                                                engine::CancellationToken cts, std::int32_t rendererChangesPerFrame) {
    if (obj == nullptr) co_return;
    std::vector<engine::Ref<engine::Behaviour>> switchers = UpwardLink<MaterialSwitchers>::Get().ActiveIn(*obj);
    if (!switchers.empty()) {
        co_await MaterialsSwitching(std::move(switchers), cts);
        co_return;
    }
    if (!GameData::IsGame(kNamedVariantTitles)) co_return;
    const std::vector<render::MeshRenderer*> found = obj->GetComponentsInChildren<render::MeshRenderer>(true);
    // Raw pointers could dangle once the loop below suspends, so they become references before the
    // first wait.
    const std::vector<engine::Ref<render::MeshRenderer>> renderers(found.begin(), found.end());
    const MaterialQualityLevel level =
        graphicsLevel > ::GraphicsLevel::normalQuality ? MaterialQualityLevel::mobile_max : MaterialQualityLevel::mobile_default;
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (cts.IsCancellationRequested()) co_return;
        // The wait comes before each batch, the first included: 45 renderers at 20 per frame wait
        // before indices 0, 20 and 40. A limit of 0 adds no waits here and, being tested first,
        // never reaches the modulo.
        if (rendererChangesPerFrame >= 1 && i % static_cast<size_t>(rendererChangesPerFrame) == 0) {
            co_await engine::NextFrame{};
        }
        co_await ChangeMaterials(renderers[i].Get(), level);
    }
}

engine::Task<> QualityManager::ObjectMaterialsChanging(engine::GameObject* obj, engine::CancellationToken cts) {
    co_await MaterialsSetting(obj, Settings::GraphicsLevel(), cts, RENDERER_CHANGES_PER_FRAME_LEVEL_OBJECT);
}

engine::Task<> QualityManager::HangarVehicleMaterialsChanging(engine::GameObject* obj, ::GraphicsLevel graphicsLevel,
                                                              engine::CancellationToken cts, bool refreshCamo) {
    const engine::Ref<engine::GameObject> alive(obj);
    co_await MaterialsSetting(obj, graphicsLevel, cts, 0);
    // Runs after a cancelled pass too, because cancellation only makes MaterialsSetting return
    // early. RefreshCamo ignores a null object.
    if (refreshCamo) RefreshCamo(alive.Get());
}

engine::Task<> QualityManager::BattleVehicleMaterialsChanging(engine::GameObject* vehicle, std::int32_t playerId,
                                                              ::GraphicsLevel graphicsLevel,
                                                              engine::CancellationToken cts) {
    const engine::Ref<engine::GameObject> alive(vehicle);
    co_await MaterialsSetting(vehicle, graphicsLevel, cts, RENDERER_CHANGES_PER_FRAME_VEHICLE_BATTLE);
    co_await engine::NextFrame{};
    if (!alive) co_return;
    EventInfo_I info(playerId);
    Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsChanged, &info);
}

namespace {

// Takes the list by value so that the coroutine owns it, as the caller's temporary is gone once
// ChangeMaterialsInScene returns. Renderers are handled strictly one after another.
engine::Task<> ChangeEach(std::vector<engine::Ref<render::MeshRenderer>> renderers, MaterialQualityLevel level) {
    for (const auto& renderer : renderers) co_await QualityManager::ChangeMaterials(renderer.Get(), level);
}

}  // namespace

void QualityManager::ChangeMaterialsInScene(MaterialQualityLevel qualityLevel) {
    const std::vector<render::MeshRenderer*> found = engine::FindObjectsOfType<render::MeshRenderer>();
    ChangeEach({found.begin(), found.end()}, qualityLevel);
}
