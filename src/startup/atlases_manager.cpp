/*
 * Builds two lookup maps over the atlas list on waking, one by id and one by location, and then
 * lets scene events reload or unload textures through the location map. Both maps hold raw
 * pointers into atlasesList, so that list must not grow, shrink or be reassigned while they are in
 * use. The static lookups go through g_atlasesManager and give null when no manager is awake. A
 * scene's location comes from its name alone.
 */
#include "src/startup/atlases_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/enum_names.h"

KR_RECORD(AtlasesManager::Atlas, KR_FIELD(id), KR_FIELD(locations), KR_FIELD(spriteCollectionData));
KR_COMPONENT(AtlasesManager, KR_FIELD(atlasesList));

namespace {

// Set by the first instance to wake and cleared only by that same instance's OnDestroy.
AtlasesManager* g_atlasesManager = nullptr;

bool Has(const std::vector<GameLocation>& locations, GameLocation location) {
    return std::find(locations.begin(), locations.end(), location) != locations.end();
}

}  // namespace

std::vector<std::string> AtlasesManager::Atlas::SpriteList() const {
    std::vector<std::string> names;
    if (!spriteCollectionData) return names;
    names.reserve(spriteCollectionData->spriteDefinitions.size());
    for (const ui::SpriteDefinition& definition : spriteCollectionData->spriteDefinitions) names.push_back(definition.name);
    return names;
}

AtlasesManager* AtlasesManager::Instance() { return g_atlasesManager; }

AtlasesManager::Atlas* AtlasesManager::GetAtlasById(AtlasId id) {
    if (g_atlasesManager == nullptr) return nullptr;
    const auto found = g_atlasesManager->atlasesDic.find(id);
    return found == g_atlasesManager->atlasesDic.end() ? nullptr : found->second;
}

// Null covers three cases: no manager, an unknown id, or an atlas without a collection.
std::shared_ptr<ui::SpriteCollection> AtlasesManager::GetAtlasDataById(AtlasId id) {
    const Atlas* atlas = GetAtlasById(id);
    return atlas != nullptr ? atlas->spriteCollectionData : nullptr;
}

std::shared_ptr<ui::SpriteCollection> AtlasesManager::GetAtlasDataByEntity(EntityTypes type) {
    return GetAtlasDataById(GetAtlasIdForEntity(type));
}

// Types without a case of their own fall back to the HangarGui atlas.
AtlasId AtlasesManager::GetAtlasIdForEntity(EntityTypes type) {
    switch (type) {
        case EntityTypes::money: return AtlasId::Bank;
        case EntityTypes::consumable: return AtlasId::Consumables;
        case EntityTypes::cam: return AtlasId::PatternIcons;
        case EntityTypes::decal: return AtlasId::DecalIcons;
        default: return AtlasId::HangarGui;
    }
}

// The loading test comes first and matches anywhere in the name, so "Hangar_LoadingScene" counts
// as Loading, while "scnb_x" is Battle. An unknown name is logged and also treated as Loading.
GameLocation AtlasesManager::GetSceneLocation(std::string_view sceneName) {
    if (sceneName.find("LoadingScene") != std::string_view::npos) return GameLocation::Loading;
    if (sceneName.starts_with("Hangar_") || sceneName.starts_with("scnh_")) return GameLocation::Hangar;
    if (sceneName.starts_with("scnb_") || sceneName.starts_with("Battle_")) return GameLocation::Battle;
    engine::Debug::LogError(fmt::format("Unknown structure of scene name {0}", sceneName));
    return GameLocation::Loading;
}

void AtlasesManager::LoadAtlasTexturesForLocation(GameLocation location) {
    // A location missing from the map gets an empty entry here, so the loop simply does nothing.
    for (const auto& [id, atlas] : atlasesByLocationDic[location]) {
        if (!atlas->IsPermanent && atlas->spriteCollectionData) atlas->spriteCollectionData->ReloadTextures();
    }
}

void AtlasesManager::UnloadAtlasTexturesForLocation(GameLocation location) {
    for (const auto& [id, atlas] : atlasesByLocationDic[location]) {
        if (!atlas->IsPermanent && atlas->spriteCollectionData) atlas->spriteCollectionData->UnloadTextures();
    }
}

void AtlasesManager::LoadAllLocationsAtlases() {
    for (const auto& member : EnumNames::Members<GameLocation>()) LoadAtlasTexturesForLocation(member.value);
}

bool AtlasesManager::FillDictionaries(std::vector<Atlas>& list, AtlasMap& atlasesDic, LocationMap& atlasesByLocationDic) {
    atlasesDic.clear();
    atlasesByLocationDic.clear();
    // Gives every named location an entry, even one that no atlas lists.
    for (const auto& member : EnumNames::Members<GameLocation>()) atlasesByLocationDic[member.value];
    for (Atlas& atlas : list) {
        // An atlas listing Hangar and Battle becomes permanent; one listing Hangar and Loading
        // does not. The flag is recomputed here, overwriting whatever the list held.
        atlas.IsPermanent = Has(atlas.locations, GameLocation::Hangar) && Has(atlas.locations, GameLocation::Battle);
        // When two entries share an id but not a location, no error is raised and the later one
        // wins the id lookup.
        atlasesDic[atlas.id] = &atlas;
        for (const GameLocation location : atlas.locations) {
            // The emplace fails if the location already holds this id, whether from another entry
            // or from one atlas naming the location twice. Returning here leaves both maps partly
            // filled.
            if (!atlasesByLocationDic[location].emplace(atlas.id, &atlas).second) {
                engine::Debug::LogError(fmt::format("The atlas {0} is listed twice for {1}", EnumNames::Name(atlas.id), EnumNames::Name(location)));
                return false;
            }
        }
    }
    return true;
}

void AtlasesManager::Awake() {
    if (g_atlasesManager != nullptr) {
        // A later copy leaves before it touches the shared pointer or the scene events.
        Destroy(gameObject());
        return;
    }
    g_atlasesManager = this;
    engine::DontDestroyOnLoad(gameObject());
    std::string name = gameObject()->name();
    // The 7 is the length of "(Clone)", so "Atlases(Clone)" becomes "Atlases".
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    gameObject()->SetName(std::move(name));
    // After a failed fill the instance stays registered and answers lookups from the partial maps,
    // but scene changes don't drive it.
    if (!FillDictionaries(atlasesList, atlasesDic, atlasesByLocationDic)) return;
    engine::SceneManager::sceneLoaded += {this, &AtlasesManager::OnSceneLoaded};
    engine::SceneManager::sceneUnloaded += {this, &AtlasesManager::OnSceneUnloaded};
    m_subscribed = true;
}

void AtlasesManager::OnDestroy() {
    // Destroying a surplus copy must not clear the pointer or unsubscribe the live manager.
    if (g_atlasesManager != this) return;
    g_atlasesManager = nullptr;
    if (!m_subscribed) return;
    engine::SceneManager::sceneLoaded -= {this, &AtlasesManager::OnSceneLoaded};
    engine::SceneManager::sceneUnloaded -= {this, &AtlasesManager::OnSceneUnloaded};
}

void AtlasesManager::OnSceneLoaded(engine::Scene scene) { LoadAtlasTexturesForLocation(GetSceneLocation(scene.name())); }

void AtlasesManager::OnSceneUnloaded(engine::Scene scene) { UnloadAtlasTexturesForLocation(GetSceneLocation(scene.name())); }
