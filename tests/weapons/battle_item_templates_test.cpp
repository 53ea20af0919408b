// The battle items and guided shells a title sells, read from the title's own options and bundles
// as a battle reads them: the options sell the template, the template carries the item, and the
// templates an item spawns (grenades, warm traps) carry theirs.
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/weapons/flare_vy.h"
#include "src/weapons/grenade_launcher.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace {

// One row ties a catalogue entry to the template that serves it. The names are held apart because
// they can differ: the record Shell_SACLOSMissile is served by two assets, ending in _min and
// _max, and the asset Flares carries the component FlareVY.
struct SoldItem {
    Game game;
    const char* folder;   // under content/
    const char* options;  // under content/options/
    const char* list;     // "consumables" or "nonConsumables"
    const char* prefab;   // the record's prefabName
    const char* bundle;
    const char* asset;
    const char* type;  // the component the template carries
};

// Each row goes through the same path: find the record in the title's options, open the title's
// bundle, load the template, build it asleep and look for the component by its type name.
class BattleItemTemplatesTest : public kr_test::EngineTest, public ::testing::WithParamInterface<SoldItem> {
protected:
    BattleItemTemplatesTest() { engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources"); }
    // The current game is shared by the whole program, so it is put back after each row and a
    // later test does not run under another title.
    ~BattleItemTemplatesTest() override { GameData::SetCurrentGame(Game::Ugrastan); }

    // The title's bundle must have been opened first. Loading is asynchronous and gets three
    // frames. If it is not done by then the result is null, which the caller has to check before
    // building.
    std::shared_ptr<engine::ObjectTemplate> Template(const std::string& bundle, const std::string& name) {
        auto task = AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(bundle, name);
        Frames(3);
        return task.isDone() ? task.Result() : nullptr;
    }
    // The template built under an inactive holder, so nothing of it wakes.
    static engine::GameObject* Built(const engine::ObjectTemplate& made) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // The holder is switched off before the template is built under it. In the other order the
        // components would wake on being created.
        holder->SetActive(false);
        return engine::Instantiate(made, holder->transform());
    }
    static bool Carries(engine::GameObject* root, const std::string& type) {
        return kr_test::PlacedComponents({root}).contains(type);
    }
};

TEST_P(BattleItemTemplatesTest, TheTitleSellsTheItemAndItsTemplateCarriesIt) {
    const SoldItem& item = GetParam();
    GameData::SetCurrentGame(item.game);
    std::ifstream file(fmt::format("{0}/content/options/{1}", KR_SOURCE_DIR, item.options));
    const Json catalogue = Json::parse(file)["TanksData"];
    bool sold = false;
    // A record without a prefabName reads as an empty string and simply does not match, and one
    // match anywhere in the list is enough.
    for (const Json& record : catalogue[item.list]) sold = sold || record.value("prefabName", "") == item.prefab;
    // Does not stop the test, so a row whose record is absent still has its template checked.
    EXPECT_TRUE(sold) << item.options << " sells no " << item.prefab;

    kr_test::OpenTitleBundles(dataDir, item.folder, {item.bundle});
    Frames(2);
    const auto made = Template(item.bundle, item.asset);
    // Has to stop the test, as the next line dereferences the template.
    ASSERT_NE(made, nullptr) << item.asset;
    engine::GameObject* root = Built(*made);
    EXPECT_TRUE(Carries(root, item.type)) << item.asset << " carries no " << item.type;

    // The launcher holds a second template for what it fires. It is built and checked in the same
    // way, since a whole launcher says nothing about its grenade. Rows with other components skip
    // this block and the next.
    if (const auto* launcher = root->GetComponent<GrenadeLauncher>()) {
        ASSERT_NE(launcher->grenadePrefab, nullptr);
        EXPECT_TRUE(Carries(Built(*launcher->grenadePrefab), "Grenade"));
    }
    if (const auto* flare = root->GetComponent<FlareVY>()) {
        ASSERT_NE(flare->WarmTrap, nullptr);
        EXPECT_TRUE(Carries(Built(*flare->WarmTrap), "WarmTrap_Unit"));
    }
    // Comes last so that it covers the nested templates too: an error naming a path under content/
    // during any load or build above fails the row.
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

INSTANTIATE_TEST_SUITE_P(
    Titles, BattleItemTemplatesTest,
    ::testing::Values(
        SoldItem{Game::Ugrastan, "ugrastan", "options.json", "consumables", "MachineGun", "vehicles", "MachineGun", "MachineGun"},
        SoldItem{Game::Ugrastan, "ugrastan", "options.json", "consumables", "GrenadeLauncher", "vehicles", "GrenadeLauncher",
                 "GrenadeLauncher"},
        SoldItem{Game::Ugrastan, "ugrastan", "options.json", "nonConsumables", "Flares", "vehicles", "Flares", "FlareVY"},
        SoldItem{Game::Dolquay, "dolquay", "dolquay.json", "consumables", "Torpedo", "vehicles", "Torpedo", "TorpedoDQ"},
        SoldItem{Game::Dolquay, "dolquay", "dolquay.json", "consumables", "Missile", "vehicles", "Missile", "ATGWMissileDQ"},
        SoldItem{Game::Vyndral, "vyndral", "vyndral.json", "consumables", "Missile", "vehicles", "Missile", "ATGWMissileVY"},
        SoldItem{Game::Vyndral, "vyndral", "vyndral.json", "consumables", "Flares", "vehicles", "Flares", "FlareVY"},
        SoldItem{Game::Vyndral, "vyndral", "vyndral.json", "nonConsumables", "Shell_SACLOSMissile", "shells",
                 "Shell_SACLOSMissile_min", "SACLOSMissileVY"},
        SoldItem{Game::Vyndral, "vyndral", "vyndral.json", "nonConsumables", "Shell_SACLOSMissile", "shells",
                 "Shell_SACLOSMissile_max", "SACLOSMissileVY"}),
    [](const ::testing::TestParamInfo<SoldItem>& info) {
        // Gives names such as vyndral_Shell_SACLOSMissile_min. GoogleTest wants them unique and
        // made of letters, digits and underscores. The asset is used because the prefab is the
        // same for both missile rows.
        return std::string(info.param.folder) + "_" + info.param.asset;
    });

}  // namespace
