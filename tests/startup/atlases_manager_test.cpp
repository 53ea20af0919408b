/*
 * Checks how atlases are found by id or entity kind and which of them keep their textures as the
 * location changes. Most tests build a manager by hand over three small collections, while the
 * last takes the title's own manager from a packed bundle and opens scenes around it. The static
 * lookups go through the one current manager, so they give null before one exists and after it is
 * destroyed. An atlas listed for both hangar and battle is permanent: it keeps its textures when
 * either location is unloaded.
 */
#include "src/startup/atlases_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/loading.h"
#include "tests/startup/bundle_tree.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Atlas = AtlasesManager::Atlas;

// The sprite's name is what tells one collection from another when an atlas lists its sprites.
std::shared_ptr<ui::SpriteCollection> Collection(const char* sprite) {
    auto collection = std::make_shared<ui::SpriteCollection>();
    collection->Add(sprite, engine::Vector3::one());
    return collection;
}

class AtlasesManagerTest : public kr_test::EngineTest {
protected:
    // The object is inactive while the component is added and its list filled, so the manager
    // starts with the list in place. Activating it first would let it start with an empty one. The
    // default name carries the suffix of an instantiated object, which the manager removes.
    AtlasesManager* Make(std::vector<Atlas> atlases, const char* name = "AtlasesManager(Clone)") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* manager = object->AddComponent<AtlasesManager>();
        manager->atlasesList = std::move(atlases);
        object->SetActive(true);
        return manager;
    }

    // The fixture shares these collections with the manager, so a test can compare pointers and
    // watch the textures directly. They must stay declared above the atlas list, as members are
    // built in order and the list copies the pointers.
    std::shared_ptr<ui::SpriteCollection> hangar = Collection("garage");
    std::shared_ptr<ui::SpriteCollection> both = Collection("coin");
    std::shared_ptr<ui::SpriteCollection> battle = Collection("aim");
    std::vector<Atlas> atlases{{AtlasId::HangarGui, {GameLocation::Hangar}, hangar},
                               {AtlasId::Bank, {GameLocation::Hangar, GameLocation::Battle}, both},
                               {AtlasId::BattleGui, {GameLocation::Battle}, battle}};
};

TEST(AtlasesManagerNames, SceneNamesMapToLocations) {
    // This test has no engine fixture, so it captures the log itself.
    kr_test::LogCapture log;
    // "LoadingScene" in a name wins over the prefix: "scnb_LoadingScene" is Loading, not Battle. A
    // name of no known form is treated as Loading too, but with an error.
    const std::pair<const char*, GameLocation> cases[] = {
        {"scnb_desert", GameLocation::Battle},     {"Battle_1", GameLocation::Battle},  {"Hangar_UG", GameLocation::Hangar},
        {"scnh_main", GameLocation::Hangar},       {"scnb_LoadingScene", GameLocation::Loading},
        {"MyLoadingScene", GameLocation::Loading}, {"Menu", GameLocation::Loading}};
    for (const auto& [name, location] : cases) EXPECT_EQ(AtlasesManager::GetSceneLocation(name), location) << name;
    // Seven names, one error: the other six are recognised silently.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown structure of scene name Menu"));
}

TEST_F(AtlasesManagerTest, LookupsByIdAndByEntityKind) {
    EXPECT_EQ(AtlasesManager::GetAtlasDataById(AtlasId::Bank), nullptr);  // no manager yet
    Make(atlases);
    EXPECT_EQ(AtlasesManager::GetAtlasDataById(AtlasId::Bank), both);
    EXPECT_EQ(AtlasesManager::GetAtlasDataByEntity(EntityTypes::money), both);
    // The kind is first turned into an atlas id and then looked up, so vip gives the collection
    // listed as HangarGui.
    EXPECT_EQ(AtlasesManager::GetAtlasDataByEntity(EntityTypes::vip), hangar);
    EXPECT_EQ(AtlasesManager::GetAtlasDataByEntity(EntityTypes::consumable), nullptr);
    // The id of an entity kind doesn't depend on the manager's list: neither PatternIcons nor
    // DecalIcons is in it.
    EXPECT_EQ(AtlasesManager::GetAtlasIdForEntity(EntityTypes::cam), AtlasId::PatternIcons);
    EXPECT_EQ(AtlasesManager::GetAtlasIdForEntity(EntityTypes::decal), AtlasId::DecalIcons);
    ASSERT_NE(AtlasesManager::GetAtlasById(AtlasId::Bank), nullptr);
    EXPECT_TRUE(AtlasesManager::GetAtlasById(AtlasId::Bank)->IsPermanent);
    EXPECT_FALSE(AtlasesManager::GetAtlasById(AtlasId::HangarGui)->IsPermanent);
    EXPECT_EQ(AtlasesManager::GetAtlasById(AtlasId::BattleGui)->SpriteList(), std::vector<std::string>{"aim"});
}

TEST_F(AtlasesManagerTest, LocationChangesLeavePermanentAtlasesLoaded) {
    AtlasesManager* manager = Make(atlases);
    // Bank is listed for Hangar too, yet only the hangar's own atlas loses its textures.
    manager->UnloadAtlasTexturesForLocation(GameLocation::Hangar);
    EXPECT_FALSE(hangar->texturesLoaded());
    EXPECT_TRUE(both->texturesLoaded());
    EXPECT_TRUE(battle->texturesLoaded());
    manager->UnloadAtlasTexturesForLocation(GameLocation::Battle);
    EXPECT_FALSE(battle->texturesLoaded());
    EXPECT_TRUE(both->texturesLoaded());
    // Loading one location leaves the others as they are, so the battle atlas stays unloaded until
    // all locations are loaded.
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
    // The second manager removes itself, and its object is gone once a frame has passed. Until
    // then Find could still return it.
    Frames(1);
    EXPECT_EQ(AtlasesManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    // The instance is cleared together with its object, without waiting for a frame, so the
    // lookups below never reach a destroyed manager.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(AtlasesManager::Instance(), nullptr);
    EXPECT_EQ(AtlasesManager::GetAtlasDataById(AtlasId::Bank), nullptr);
}

TEST_F(AtlasesManagerTest, AnIdListedTwiceForOneLocationStopsTheSetUp) {
    // Same id and same location but another collection, so there is no telling which one is meant.
    // The fixture is rebuilt for each test, so the extra entry stays in this one.
    atlases.push_back({AtlasId::HangarGui, {GameLocation::Hangar}, Collection("again")});
    AtlasesManager::AtlasMap ids;
    AtlasesManager::LocationMap byLocation;
    // Fills plain maps without a manager. A false result tells the caller not to use them, and the
    // error names the repeated id.
    EXPECT_FALSE(AtlasesManager::FillDictionaries(atlases, ids, byLocation));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "HangarGui"));
}

// The title's own manager, as the loading scene takes it from the bundle "other": its atlases'
// textures follow the kind of scene that is open.
class TitleAtlasesTest : public kr_test::EngineTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // The title's real content is read from the source tree. One bundle is copied into the
        // test's folder, so packing covers just that one and writes nothing into the sources.
        const fs::path source = fs::path(KR_SOURCE_DIR) / "content";
        const fs::path content = dataDir / "content";
        // The copy below creates its last folder but not the parents, so they have to exist first.
        fs::create_directories(content / "ugrastan");
        // With its default options this copies the files directly in the folder and leaves out
        // what lies in subfolders.
        fs::copy(source / "ugrastan" / "other", content / "ugrastan" / "other");
        kr_test::PackOrFail(content, dataDir / "assets" / Utility::GetPlatformName());
        // Scenes without objects are enough, as the location comes from the prefix: scnh_ for the
        // hangar, scnb_ for a battle.
        for (const char* scene : {"scnh_test", "scnb_test"}) {
            kr_test::WriteTextFile(dataDir.Path(), std::string("scenes/") + scene + ".json", R"({ "objects": [] })");
        }
        engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
        engine::Resources::SetRoot(source / "resources");
        engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
        AssetBundleManager::Initialize();
        Frames(1);
    }
};

TEST_F(TitleAtlasesTest, TexturesFollowTheLocationOfTheOpenScene) {
    auto manager = AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(Loading::kOtherBundle, Loading::kAtlasesManagerAsset);
    Frames(3);
    ASSERT_TRUE(manager.isDone() && manager.Result());
    engine::Instantiate(*manager.Result());
    ASSERT_NE(AtlasesManager::Instance(), nullptr);
    // Reports a missing atlas by name and returns false, so one absent id fails its check instead
    // of ending the test on a null pointer.
    const auto loaded = [](AtlasId id) {
        const auto atlas = AtlasesManager::GetAtlasDataById(id);
        EXPECT_NE(atlas, nullptr) << EnumNames::Name(id);
        return atlas != nullptr && atlas->texturesLoaded();
    };
    ASSERT_TRUE(AtlasesManager::GetAtlasById(AtlasId::Universal)->IsPermanent);

    // The hangar opens before the battle, so the checks below see a real change of location and
    // not just the state after start-up.
    engine::SceneManager::LoadScene("scnh_test");
    engine::SceneManager::LoadScene("scnb_test");
    EXPECT_FALSE(loaded(AtlasId::HangarGui));
    EXPECT_TRUE(loaded(AtlasId::BattleGui));
    EXPECT_TRUE(loaded(AtlasId::Universal));
    // Going back swaps the two again: the hangar's textures return and the battle's go, while the
    // permanent atlas stays loaded throughout.
    engine::SceneManager::LoadScene("scnh_test");
    EXPECT_TRUE(loaded(AtlasId::HangarGui));
    EXPECT_FALSE(loaded(AtlasId::BattleGui));
    EXPECT_TRUE(loaded(AtlasId::Universal));
    EXPECT_TRUE(loaded(AtlasId::Common));
}

}  // namespace
