#include "src/startup/atlases_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Atlas = AtlasesManager::Atlas;

std::shared_ptr<ui::SpriteCollection> Collection(const char* sprite) {
    auto collection = std::make_shared<ui::SpriteCollection>();
    collection->Add(sprite, engine::Vector3::one());
    return collection;
}

class AtlasesManagerTest : public kr_test::EngineTest {
protected:
    AtlasesManager* Make(std::vector<Atlas> atlases, const char* name = "AtlasesManager(Clone)") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* manager = object->AddComponent<AtlasesManager>();
        manager->atlasesList = std::move(atlases);
        object->SetActive(true);
        return manager;
    }

    std::shared_ptr<ui::SpriteCollection> hangar = Collection("garage");
    std::shared_ptr<ui::SpriteCollection> both = Collection("coin");
    std::shared_ptr<ui::SpriteCollection> battle = Collection("aim");
    std::vector<Atlas> atlases{{AtlasId::HangarGui, {GameLocation::Hangar}, hangar},
                               {AtlasId::Bank, {GameLocation::Hangar, GameLocation::Battle}, both},
                               {AtlasId::BattleGui, {GameLocation::Battle}, battle}};
};

TEST(AtlasesManagerNames, SceneNamesMapToLocations) {
    kr_test::LogCapture log;
    const std::pair<const char*, GameLocation> cases[] = {
        {"scnb_desert", GameLocation::Battle},     {"Battle_1", GameLocation::Battle},  {"Hangar_UG", GameLocation::Hangar},
        {"scnh_main", GameLocation::Hangar},       {"scnb_LoadingScene", GameLocation::Loading},
        {"MyLoadingScene", GameLocation::Loading}, {"Menu", GameLocation::Loading}};
    for (const auto& [name, location] : cases) EXPECT_EQ(AtlasesManager::GetSceneLocation(name), location) << name;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown structure of scene name Menu"));
}

TEST_F(AtlasesManagerTest, LookupsByIdAndByEntityKind) {
    EXPECT_EQ(AtlasesManager::GetAtlasDataById(AtlasId::Bank), nullptr);  // no manager yet
    Make(atlases);
    EXPECT_EQ(AtlasesManager::GetAtlasDataById(AtlasId::Bank), both);
    EXPECT_EQ(AtlasesManager::GetAtlasDataByEntity(EntityTypes::money), both);
    EXPECT_EQ(AtlasesManager::GetAtlasDataByEntity(EntityTypes::vip), hangar);
    EXPECT_EQ(AtlasesManager::GetAtlasDataByEntity(EntityTypes::consumable), nullptr);
    EXPECT_EQ(AtlasesManager::GetAtlasIdForEntity(EntityTypes::cam), AtlasId::PatternIcons);
    EXPECT_EQ(AtlasesManager::GetAtlasIdForEntity(EntityTypes::decal), AtlasId::DecalIcons);
    ASSERT_NE(AtlasesManager::GetAtlasById(AtlasId::Bank), nullptr);
    EXPECT_TRUE(AtlasesManager::GetAtlasById(AtlasId::Bank)->IsPermanent);
    EXPECT_FALSE(AtlasesManager::GetAtlasById(AtlasId::HangarGui)->IsPermanent);
    EXPECT_EQ(AtlasesManager::GetAtlasById(AtlasId::BattleGui)->SpriteList(), std::vector<std::string>{"aim"});
}

TEST_F(AtlasesManagerTest, LocationChangesLeavePermanentAtlasesLoaded) {
    AtlasesManager* manager = Make(atlases);
    manager->UnloadAtlasTexturesForLocation(GameLocation::Hangar);
    EXPECT_FALSE(hangar->texturesLoaded());
    EXPECT_TRUE(both->texturesLoaded());
    EXPECT_TRUE(battle->texturesLoaded());
    manager->UnloadAtlasTexturesForLocation(GameLocation::Battle);
    EXPECT_FALSE(battle->texturesLoaded());
    EXPECT_TRUE(both->texturesLoaded());
    manager->LoadAtlasTexturesForLocation(GameLocation::Hangar);
    EXPECT_TRUE(hangar->texturesLoaded());
    EXPECT_FALSE(battle->texturesLoaded());
    manager->LoadAllLocationsAtlases();
    EXPECT_TRUE(battle->texturesLoaded());
}

TEST_F(AtlasesManagerTest, TheFirstManagerStaysWithoutItsCloneSuffix) {
    AtlasesManager* first = Make(atlases);
    EXPECT_EQ(AtlasesManager::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "AtlasesManager");
    Make({}, "Second");
    Frames(1);
    EXPECT_EQ(AtlasesManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(AtlasesManager::Instance(), nullptr);
    EXPECT_EQ(AtlasesManager::GetAtlasDataById(AtlasId::Bank), nullptr);
}

TEST_F(AtlasesManagerTest, AnIdListedTwiceForOneLocationStopsTheSetUp) {
    atlases.push_back({AtlasId::HangarGui, {GameLocation::Hangar}, Collection("again")});
    AtlasesManager::AtlasMap ids;
    AtlasesManager::LocationMap byLocation;
    EXPECT_FALSE(AtlasesManager::FillDictionaries(atlases, ids, byLocation));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "HangarGui"));
}

}  // namespace
