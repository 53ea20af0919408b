// `AtlasesManager`: the interface sprite atlases under fixed ids, with the kinds of scene
// (locations) each one is used in. A scene load reloads the textures of its location's atlases and
// a scene unload releases them, except for atlases of both the hangar and the battle, which stay.
// One instance for the run (the first one; later copies destroy themselves), on an object that
// survives scene loads. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene.h"
#include "platform/ui/sprite_collection.h"
#include "src/core/enum_names.h"
#include "src/data/records/entity_types.h"

enum class GameLocation : std::int32_t { Hangar = 0, Battle = 1, Loading = 2, Common = 3 };
KR_ENUM_NAMES(GameLocation, Hangar, Battle, Loading, Common)

enum class AtlasId : std::int32_t {
    Bank = 1, ClansImages = 2, DecalIcons = 3, HangarGui = 4, PatternIcons = 5, SplashScreens = 6, KrovalAdsOffers = 7,
    BattleGui = 100, Consumables = 200, CountryFlags = 201, Universal = 202, Common = 300
};
KR_ENUM_NAMES(AtlasId, Bank, ClansImages, DecalIcons, HangarGui, PatternIcons, SplashScreens, KrovalAdsOffers, BattleGui,
              Consumables, CountryFlags, Universal, Common)

class AtlasesManager : public engine::Behaviour {
public:
    struct Atlas {
        AtlasId id = AtlasId::Common;
        std::vector<GameLocation> locations;
        std::shared_ptr<ui::SpriteCollection> spriteCollectionData;
        // Used in both the hangar and the battle: scene changes never touch it.
        bool IsPermanent = false;

        std::vector<std::string> SpriteList() const;
    };
    using AtlasMap = std::map<AtlasId, Atlas*>;
    using LocationMap = std::map<GameLocation, AtlasMap>;

    static AtlasesManager* Instance();

    // Set before the manager wakes (the object template's list).
    std::vector<Atlas> atlasesList;
    const std::vector<Atlas>& AtlasesList() const { return atlasesList; }

    static std::shared_ptr<ui::SpriteCollection> GetAtlasDataById(AtlasId id);
    static Atlas* GetAtlasById(AtlasId id);
    static std::shared_ptr<ui::SpriteCollection> GetAtlasDataByEntity(EntityTypes type);
    static AtlasId GetAtlasIdForEntity(EntityTypes type);
    static GameLocation GetSceneLocation(std::string_view sceneName);

    void LoadAtlasTexturesForLocation(GameLocation location);
    void UnloadAtlasTexturesForLocation(GameLocation location);
    void LoadAllLocationsAtlases();
    // Rebuilds both maps from the list; false (logged) when one location lists an id twice.
    static bool FillDictionaries(std::vector<Atlas>& list, AtlasMap& atlasesDic, LocationMap& atlasesByLocationDic);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene scene);
    void OnSceneUnloaded(engine::Scene scene);

    AtlasMap atlasesDic;
    LocationMap atlasesByLocationDic;
    bool m_subscribed = false;
};
