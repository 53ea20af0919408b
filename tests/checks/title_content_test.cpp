// What each title's options sell is in the title's bundles: every camouflage has its pattern, every
// decal its sticker kit, every consumable, super weapon and battle item its template, and every
// vehicle its hangar, battle and bot models under the names the vehicle catalogue gives them. The
// bundles are the ones the program's packer makes from content/ for that title.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/temp_dir.h"
#include "tools/bundler/bundle_packer.h"

namespace {

namespace fs = std::filesystem;

struct Title {
    Game game;
    const char* folder;   // under content/, and its options under content/options/<folder>.json
};

// One row per title.
const Title kTitles[] = {
    {Game::Vyndral, "vyndral"},
    {Game::Polvane, "polvane"},
    {Game::Quibbit, "quibbit"},
};

Json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// The packed bundles of one title: asset name to its parsed text, by bundle name.
class TitleBundles {
public:
    explicit TitleBundles(const Title& title) {
        const std::string failure =
            bundler::PackBundles(fs::path(KR_SOURCE_DIR) / "content", m_out.Path(), "Linux", {"common", title.folder});
        EXPECT_EQ(failure, "");
        for (const auto& entry : fs::recursive_directory_iterator(m_out.Path())) {
            if (!entry.is_regular_file()) continue;
            const Json bundle = ReadJson(entry.path());
            if (!bundle.is_object() || !bundle.contains("assets")) continue;
            std::string name = bundle["name"].get<std::string>();
            name = name.substr(name.find('/') + 1);
            for (const Json& asset : bundle["assets"]) {
                m_assets[name][asset["name"].get<std::string>()] = asset["text"].get<std::string>();
            }
        }
    }

    bool Has(const std::string& bundle, const std::string& asset) const {
        const auto found = m_assets.find(bundle);
        return found != m_assets.end() && found->second.contains(asset);
    }
    // A shell is packed once per quality.
    bool HasShell(const std::string& name) const { return Has("shells", name + "_min") && Has("shells", name + "_max"); }
    std::string Text(const std::string& bundle, const std::string& asset) const {
        return Has(bundle, asset) ? m_assets.at(bundle).at(asset) : std::string();
    }
    bool Any(const std::string& bundle, const std::string& end) const {
        const auto found = m_assets.find(bundle);
        if (found == m_assets.end()) return false;
        return std::any_of(found->second.begin(), found->second.end(), [&](const auto& asset) {
            return asset.first.size() >= end.size() && asset.first.compare(asset.first.size() - end.size(), end.size(), end) == 0;
        });
    }

private:
    kr_test::TempDir m_out;
    std::map<std::string, std::map<std::string, std::string>> m_assets;
};

// The decal ids the sticker kits of a model template show.
std::set<int> StickerIds(const Json& node) {
    std::set<int> ids;
    if (node.is_object()) {
        if (const auto type = node.find("type"); type != node.end() && type->is_string() &&
                                                 type->get<std::string>().starts_with("StickerKit") && node.contains("fields") &&
                                                 node["fields"].contains("id")) {
            ids.insert(node["fields"]["id"].get<int>());
        }
        for (const auto& [key, value] : node.items()) ids.merge(StickerIds(value));
    } else if (node.is_array()) {
        for (const Json& value : node) ids.merge(StickerIds(value));
    }
    return ids;
}

class TitleContentTest : public kr_test::EngineTest, public testing::WithParamInterface<Title> {
protected:
    TitleContentTest()
        : options(ReadJson(fs::path(KR_SOURCE_DIR) / "content" / "options" / (std::string(GetParam().folder) + ".json"))),
          bundles(GetParam()) {
        GameData::SetCurrentGame(GetParam().game);
    }
    const Json& Sold(const char* list) const { return options["TanksData"][list]; }
    std::vector<VehicleInfo> Vehicles() const {
        std::vector<VehicleInfo> vehicles;
        for (const Json& record : Sold("tanks")) vehicles.emplace_back(JsonPrefs(&record));
        return vehicles;
    }

    const Json options;
    const TitleBundles bundles;
};

TEST_P(TitleContentTest, EveryCamouflageSoldHasItsPattern) {
    ASSERT_FALSE(Sold("patterns").empty());
    for (const Json& pattern : Sold("patterns")) {
        const int id = pattern["id"].get<int>();
        EXPECT_TRUE(bundles.Has("patterns", fmt::format("Pattern_{0}", id))) << "camouflage " << id;
    }
}

TEST_P(TitleContentTest, EveryVehicleHasItsHangarBattleAndBotModels) {
    const std::vector<VehicleInfo> vehicles = Vehicles();
    ASSERT_FALSE(vehicles.empty());
    for (const VehicleInfo& vehicle : vehicles) {
        EXPECT_TRUE(bundles.Has("vehicleshangar", vehicle.PrefabNameHangar())) << vehicle.PrefabNameHangar();
        EXPECT_TRUE(bundles.Has("vehicles", vehicle.PrefabNameBattle())) << vehicle.PrefabNameBattle();
        EXPECT_TRUE(bundles.Has("vehicles", vehicle.PrefabNameBot())) << vehicle.PrefabNameBot();
    }
}

// A decal is a sticker kit of every hangar and battle model, or a sticker model of its own.
TEST_P(TitleContentTest, EveryDecalSoldIsShownOnEveryVehicle) {
    ASSERT_FALSE(Sold("decals").empty());
    for (const VehicleInfo& vehicle : Vehicles()) {
        const std::set<int> hangar = StickerIds(Json::parse(bundles.Text("vehicleshangar", vehicle.PrefabNameHangar()), nullptr, false));
        const std::set<int> battle = StickerIds(Json::parse(bundles.Text("vehicles", vehicle.PrefabNameBattle()), nullptr, false));
        for (const Json& decal : Sold("decals")) {
            const int id = decal["id"].get<int>();
            const bool ownModel = bundles.Any("stickers", fmt::format("_{0}", id));
            EXPECT_TRUE(ownModel || hangar.contains(id)) << vehicle.PrefabNameHangar() << ": decal " << id;
            EXPECT_TRUE(ownModel || battle.contains(id)) << vehicle.PrefabNameBattle() << ": decal " << id;
        }
    }
}

// Consumables that spawn something (shields, mines, super weapons, flares) name their template.
TEST_P(TitleContentTest, EveryConsumableAndSuperWeaponSoldHasItsTemplate) {
    int named = 0;
    for (const Json& consumable : Sold("consumables")) {
        const std::string prefab = consumable.value("prefabName", std::string());
        if (prefab.empty()) {
            EXPECT_FALSE(consumable["item"].value("enabled", false)) << consumable["name"] << " is an item without a template";
            continue;
        }
        ++named;
        EXPECT_TRUE(bundles.Has("vehicles", prefab)) << consumable["name"] << ": " << prefab;
    }
    EXPECT_GT(named, 0);
}

// The bot settings and the shells the battle loads at its start.
TEST_P(TitleContentTest, TheBattleFindsItsBotSettingsAndGun) {
    EXPECT_TRUE(bundles.Has("vehicles", "BotSettings"));
    EXPECT_TRUE(bundles.HasShell("Shell_1"));
    for (const Json& equipment : Sold("nonConsumables")) {
        const std::string prefab = equipment.value("prefabName", std::string());
        if (prefab.starts_with("Shell_")) {
            EXPECT_TRUE(bundles.HasShell(prefab)) << prefab;
        }
    }
}

// The first node, depth first, that `match` accepts, or null.
const Json* FindNode(const Json& node, const std::function<bool(const Json&)>& match) {
    if (match(node)) return &node;
    if (!node.is_object() && !node.is_array()) return nullptr;
    for (const auto& [key, value] : node.items()) {
        if (const Json* inside = FindNode(value, match)) return inside;
    }
    return nullptr;
}

const Json* ObjectWithId(const Json& node, int id) {
    return FindNode(node, [id](const Json& n) { return n.is_object() && n.contains("name") && n.value("id", -1) == id; });
}

const Json* ComponentOfType(const Json& node, const std::string& type) {
    return FindNode(node, [&type](const Json& n) { return n.is_object() && n.value("type", std::string()) == type; });
}

// The super-weapon step is taught in Vyndral only: its hangar's tutorial controller holds the step,
// switched off until the controller reaches it, with a hint for each of its five steps and the
// arrow it puts over the map list.
TEST(VyndralHangarTest, TheTutorialControllerHoldsTheSuperWeaponStep) {
    const TitleBundles bundles(kTitles[0]);
    const Json scene = Json::parse(bundles.Text("scnh_vy_standart", "scnh_vy_standart"), nullptr, false);
    const Json* controller = ComponentOfType(scene, "TutorialsController");
    ASSERT_NE(controller, nullptr);
    const Json& wrapperRef = (*controller)["fields"]["wrapperSuperWeapon"];
    ASSERT_TRUE(wrapperRef.contains("ref"));
    const Json* wrapper = ObjectWithId(scene, wrapperRef["ref"].get<int>());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_FALSE(wrapper->value("active", true));
    const Json* step = ComponentOfType(*wrapper, "GoToSuperWeaponTutorial");
    ASSERT_NE(step, nullptr);
    const Json& hints = (*step)["fields"]["tutorSteps"];
    ASSERT_EQ(hints.size(), 5u);
    for (const Json& hint : hints) EXPECT_NE(ObjectWithId(*wrapper, hint["ref"].get<int>()), nullptr) << hint.dump();
    const std::string arrow = (*step)["fields"].value("arrowPointerToMapframesCreator", Json::object()).value("asset", "");
    EXPECT_TRUE(fs::exists(fs::path(KR_SOURCE_DIR) / "content/resources" / (arrow + ".template.json"))) << "the map list's arrow: " << arrow;
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleContentTest, testing::ValuesIn(kTitles),
                         [](const testing::TestParamInfo<Title>& info) { return std::string(info.param.folder); });

}  // namespace
