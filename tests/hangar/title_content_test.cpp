// What each title's options sell stands in its own bundles: a pattern for every camouflage, a
// sticker for every decal, a battle item template for every consumable, super weapon and item, and
// a hangar model for every vehicle, looked up under the names the program asks for.
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/records/pattern_entity.h"
#include "src/data/records/vehicle_info.h"
#include "src/fx/effects/shield_test_effects.h"
#include "src/fx/scenery/special_objects_settings.h"
#include "src/core/transform_extensions.h"
#include "src/hangar/bodykit_controller.h"
#include "src/hangar/sticker_kit.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shield_effect.h"
#include "src/weapons/shield_item.h"
#include "tests/testing/engine_fixture.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace {

// One row of the suite: the game to select, the content folder whose bundles are opened, and the
// options file that lists what is sold.
struct Title {
    Game game;
    const char* folder;
    const char* options;
};

class TitleContentTest : public kr_test::EngineTest, public ::testing::WithParamInterface<Title> {
protected:
    TitleContentTest() { engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources"); }
    // The current game is static and outlives the test, so it is set back for the next test in the
    // process.
    ~TitleContentTest() override { GameData::SetCurrentGame(Game::Ugrastan); }

    // Starts the load and gives it three frames. A task that is not done by then yields null, so
    // callers have one thing to check, and a load that needs more frames reads as a missing asset.
    template <class T>
    std::shared_ptr<T> Asset(const std::string& bundle, const std::string& name) {
        auto task = AssetBundleManager::LoadGameAssetAsync<T>(bundle, name);
        Frames(3);
        return task.isDone() ? task.Result() : nullptr;
    }
    // Only the "TanksData" part of the options is used; the lists of patterns, consumables, decals
    // and tanks are read from it.
    static Json Catalogue(const char* options) {
        std::ifstream file(fmt::format("{0}/content/options/{1}", KR_SOURCE_DIR, options));
        return Json::parse(file)["TanksData"];
    }
};

// Patterns and items are checked one way, each entry needing its asset. Stickers are checked both
// ways, by comparing whole sets.
TEST_P(TitleContentTest, EverythingSoldHasItsContent) {
    const Title title = GetParam();
    GameData::SetCurrentGame(title.game);
    kr_test::OpenTitleBundles(dataDir, title.folder, {"vehicles", "patterns", "vehicleshangar", "specialobjects"});
    Frames(2);
    const Json catalogue = Catalogue(title.options);
    // Every vehicle's set-up asks for them; without them each one asks again and logs.
    EXPECT_NE(Asset<SpecialObjectsSettings>("specialobjects", "SpecialObjectsSettings"), nullptr);

    for (const Json& pattern : catalogue["patterns"]) {
        const int id = pattern["id"].get<int>();
        EXPECT_NE(Asset<PatternEntity>("patterns", fmt::format("Pattern_{0}", id)), nullptr) << "camouflage " << id;
    }
    std::vector<std::string> items;
    for (const Json& consumable : catalogue["consumables"]) {
        const std::string prefab = consumable.value("prefabName", "");
        // A consumable without a prefab name has no template to look up, so it is passed over and
        // not reported as missing.
        if (!prefab.empty()) items.push_back(prefab);
    }
    // Added by hand, so it is required in every title whether or not the catalogue names it.
    items.push_back("Flares");
    for (const std::string& item : items) EXPECT_NE(Asset<engine::ObjectTemplate>("vehicles", item), nullptr) << item;

    std::set<int> decals;
    for (const Json& decal : catalogue["decals"]) decals.insert(decal["id"].get<int>());
    for (const Json& record : catalogue["tanks"]) {
        const VehicleInfo info{JsonPrefs(&record)};
        const std::string name = info.PrefabNameHangar();
        const auto model = Asset<engine::ObjectTemplate>("vehicleshangar", name);
        // Stops the test here because the model is dereferenced right below.
        ASSERT_NE(model, nullptr) << name;
        engine::GameObject* instance = engine::Instantiate(*model);
        std::set<int> shown;
        for (StickerKit* kit : instance->GetComponentsInChildren<StickerKit>(true)) {
            shown.insert(kit->id);
            // This kind of kit carries more stickers than its own id: with id 3 and offsets for 4
            // and 5 it adds 3, 4 and 5. Counting the kit alone would report 4 and 5 as missing.
            if (const auto* yv = dynamic_cast<StickerKitYV*>(kit)) {
                for (const StickerOffset& offset : yv->offsets) shown.insert(offset.id);
            }
        }
        // Equality fails both for a decal without a sticker and for a sticker whose decal is not
        // sold. Two kits with the same id count once, as these are sets.
        EXPECT_EQ(shown, decals) << name << ": a sticker for every decal sold";
    }
}

// The shield sold is the title's item, and the general item has a shield to show on every battle
// and bot model: the bodykit controller and its title's "<short>_armor_shield" child, which in
// Yorvath plays the title's particle look and in Dolquay its hexagon animation.
TEST_P(TitleContentTest, TheShieldSoldShowsOnEveryVehicle) {
    const Title title = GetParam();
    GameData::SetCurrentGame(title.game);
    kr_test::OpenTitleBundles(dataDir, title.folder, {"vehicles"});
    Frames(2);
    const auto shield = Asset<engine::ObjectTemplate>("vehicles", "Shield");
    ASSERT_NE(shield, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The item and the vehicles are instantiated under this inactive holder, so their components
    // can be looked up without the objects becoming active in the scene.
    holder->SetActive(false);
    engine::GameObject* item = engine::Instantiate(*shield, holder->transform());
    // This title ends here: its shield component sits on the item, so there is no child to look
    // for on the vehicles and no ShieldItem is asked for.
    if (title.game == Game::Zundrak) {
        EXPECT_NE(item->GetComponent<ShieldZK>(), nullptr) << "the item is itself the visible shield";
        return;
    }
    ASSERT_NE(item->GetComponent<ShieldItem>(), nullptr);
    // Built from the short name of the current game, so the game has to be selected first. A short
    // name of "xx" gives "xx_armor_shield".
    const std::string child = GameData::InterfaceShortName() + "_armor_shield";
    const Json catalogue = Catalogue(title.options);
    // With an empty list the loop below would not run and the test would pass without checking a
    // vehicle.
    ASSERT_FALSE(catalogue["tanks"].empty());
    for (const Json& record : catalogue["tanks"]) {
        const VehicleInfo info{JsonPrefs(&record)};
        std::vector<std::string> models{info.PrefabNameBattle()};
        if (title.game != Game::Dunmire) models.push_back(info.PrefabNameBot());  // the car title has no bot cars
        for (const std::string& name : models) {
            const auto model = Asset<engine::ObjectTemplate>("vehicles", name);
            ASSERT_NE(model, nullptr) << name;
            engine::GameObject* vehicle = engine::Instantiate(*model, holder->transform());
            EXPECT_NE(vehicle->GetComponent<BodykitController>(), nullptr) << name;
            // Searched through the whole hierarchy and not by a path, so the child may sit at a
            // different depth in each model.
            const engine::Transform* shown = TransformExtensions::FindInHierarchy(*vehicle->transform(), child);
            ASSERT_NE(shown, nullptr) << name << ": no " << child;
            // For the other titles the child alone is enough; Yorvath and Dolquay also need the
            // component that plays their look on that same child.
            if (title.game == Game::Yorvath) {
                EXPECT_NE(shown->gameObject()->GetComponent<ShieldEffectYVH>(), nullptr) << name;
            }
            if (title.game == Game::Dolquay) {
                EXPECT_NE(shown->gameObject()->GetComponent<test_DL_Shield_Animator>(), nullptr) << name;
            }
        }
    }
}

// Each row runs both tests. The folder serves as the test's suffix, as in
// EverythingSoldHasItsContent/ugrastan, so folders must be unique and free of characters that
// GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(Titles, TitleContentTest,
                         ::testing::Values(Title{Game::Ugrastan, "ugrastan", "options.json"},
                                           Title{Game::Yorvath, "yorvath", "yorvath.json"},
                                           Title{Game::Corvell, "corvell", "corvell.json"},
                                           Title{Game::Gorvint, "gorvint", "gorvint.json"},
                                           Title{Game::Dolquay, "dolquay", "dolquay.json"},
                                           Title{Game::Lokmara, "lokmara", "lokmara.json"},
                                           Title{Game::Zundrak, "zundrak", "zundrak.json"},
                                           Title{Game::Dunmire, "dunmire", "dunmire.json"}),
                         [](const ::testing::TestParamInfo<Title>& info) { return std::string(info.param.folder); });

}  // namespace
