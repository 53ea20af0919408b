// The hangar scenes hold the vehicle, camouflage and decal shops and the action panel on their
// pages; the standard one, opened over the options fixture's catalogue, fills every shop with its
// cells at start.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/json_prefs.h"
#include "src/data/records/pattern_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

class ShopsPlacementTest : public kr_test::HangarPlacementTest {
protected:
    ShopsPlacementTest() {
        std::ifstream file(KR_SOURCE_DIR "/content/options/options.json");
        std::stringstream text;
        text << file.rdbuf();
        const Json answer = {{"status", 1}, {"options", Json::parse(text.str())}};
        JsonPrefs prefs(&answer);
        prefs.BeginGroup("options");
        EXPECT_TRUE(GameData::instance()->LoadServerOptions(prefs));
        ProfileInfo::LoadDefaults();
        // The loading scene lists the camouflages once their bundle is there; here every one is.
        for (const auto& [id, pattern] : *GameData::patternInfos) GameData::patternsSortedByPosition.push_back(pattern);
    }
};

TEST_F(ShopsPlacementTest, TheHangarScenesHoldTheShopsAndThePanel) {
    for (const char* name : {"scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny", "scnh_ug_premium_ny"}) {
        Open(name);
        ASSERT_NE(scene, nullptr) << name;
        EXPECT_NE(VehicleShop::Instance(), nullptr) << name;
        EXPECT_NE(PatternShop::Instance(), nullptr) << name;
        EXPECT_NE(DecalShop::Instance(), nullptr) << name;
        ActionBoxModule* panel = ActionBoxModule::Instance();
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_TRUE(panel->buyingBox && panel->saleBuyingBox && panel->rentBox && panel->saleRentBox && panel->rentingBox &&
                    panel->rentedBox && panel->installBox && panel->installedBox && panel->inaccessibleBox &&
                    panel->recieveFreeTankBox && panel->comingSoonBox)
            << name;
        EXPECT_EQ(panel->buttons.size(), 8u) << name;
    }
}

TEST_F(ShopsPlacementTest, TheStandardHangarFillsEveryShopWithItsCells) {
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    const struct {
        const char* page;
        bool filled;
        ShopItemCell* cell;
        const char* name;
    } shops[] = {
        {"VehicleShopWindow", VehicleShop::Instance()->IsShopFilled(), VehicleShop::Instance()->GetSelectors()->at(2).Get(), "btnVehicle_2"},
        {"PatternShop", PatternShop::Instance()->IsShopFilled(), PatternShop::Instance()->GetSelectors()->at(7).Get(), "btnBodykit_7"},
        {"DecalShop", DecalShop::Instance()->IsShopFilled(), DecalShop::Instance()->GetSelectors()->at(4).Get(), "btnBodykit_4"},
    };
    for (const auto& shop : shops) {
        EXPECT_TRUE(shop.filled) << shop.page;
        ASSERT_NE(shop.cell, nullptr) << shop.page;
        GUIPager::SetActivePage(shop.page);
        runtime.RunFrames(1, 0.02f);
        ASSERT_NE(GUIPager::ActivePageName(), nullptr);
        EXPECT_EQ(*GUIPager::ActivePageName(), shop.page);
        EXPECT_TRUE(ActionBoxModule::Instance()->gameObject()->activeInHierarchy()) << shop.page;
        EXPECT_EQ(shop.cell->gameObject()->name(), shop.name);
        EXPECT_TRUE(shop.cell->gameObject()->activeInHierarchy()) << shop.name;
    }
    EXPECT_EQ(VehicleShop::VehicleInViewId(), ProfileInfo::InstalledVehicle());
}

}  // namespace
