// The hangar scenes hold the vehicle, camouflage, decal and module shops, the action panel, the
// module window and the parameter bars on their pages; the standard one, opened over the options
// fixture's catalogue, fills every shop with its cells at start, and vehicle 1's model carries its
// module stages.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/animation.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "src/core/json_prefs.h"
#include "src/data/records/pattern_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/delta_bars_module.h"
#include "src/hangar/hangar_module_window.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/modules.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// The catalogue is loaded in the constructor, before a test body can call Open, because the shops
// fill themselves from it when the scene starts.
class ShopsPlacementTest : public kr_test::HangarPlacementTest {
protected:
    ShopsPlacementTest() {
        std::ifstream file(KR_SOURCE_DIR "/content/options/options.json");
        std::stringstream text;
        text << file.rdbuf();
        // The options file holds the bare catalogue, so it is wrapped here in an answer with
        // status 1 and the data under "options". BeginGroup then steps into that group, and
        // LoadServerOptions reads the catalogue from there.
        const Json answer = {{"status", 1}, {"options", Json::parse(text.str())}};
        JsonPrefs prefs(&answer);
        prefs.BeginGroup("options");
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(GameData::instance()->LoadServerOptions(prefs));
        ProfileInfo::LoadDefaults();
        // The loading scene lists the camouflages once their bundle is there; here every one is.
        for (const auto& [id, pattern] : *GameData::patternInfos) GameData::patternsSortedByPosition.push_back(pattern);
    }
};

TEST_F(ShopsPlacementTest, TheHangarScenesHoldTheShopsAndThePanel) {
    for (const char* name : {"scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny", "scnh_ug_premium_ny"}) {
        Open(name);
        // A missing scene ends the whole test, so the scenes after it in the list go unchecked in
        // that run; the streamed name tells which one failed.
        ASSERT_NE(scene, nullptr) << name;
        EXPECT_NE(VehicleShop::Instance(), nullptr) << name;
        EXPECT_NE(PatternShop::Instance(), nullptr) << name;
        EXPECT_NE(DecalShop::Instance(), nullptr) << name;
        ActionBoxModule* panel = ActionBoxModule::Instance();
        ASSERT_NE(panel, nullptr) << name;
        // The eleven boxes are folded into one condition, so a failure names the scene but not the
        // box that is unset.
        EXPECT_TRUE(panel->buyingBox && panel->saleBuyingBox && panel->rentBox && panel->saleRentBox && panel->rentingBox &&
                    panel->rentedBox && panel->installBox && panel->installedBox && panel->inaccessibleBox &&
                    panel->recieveFreeTankBox && panel->comingSoonBox)
            << name;
        // Eight buttons against the eleven boxes above: the two do not pair up one to one, so a
        // box's position says nothing about its button's index.
        EXPECT_EQ(panel->buttons.size(), 8u) << name;
        const ModuleShop* modules = ModuleShop::Instance();
        ASSERT_NE(modules, nullptr) << name;
        EXPECT_EQ(modules->moduleButtons.size(), 5u) << name;
        ASSERT_NE(DeltaBarsModule::Instance(), nullptr) << name;
        EXPECT_EQ(DeltaBarsModule::Instance()->Bars().size(), 6u) << name;
    }
}

TEST_F(ShopsPlacementTest, TheStandardHangarsArmoryShowsTheModulesAndVehicle1CarriesTheirStages) {
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    ModuleShop* shop = ModuleShop::Instance();
    ASSERT_TRUE(shop->IsShopFilled());
    // Compares the order as well as the ids, so a shop that fills with the same five modules in
    // another order fails here.
    EXPECT_EQ(shop->ItemIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shop->ModuleInViewType(), ModuleType::Cannon);
    GUIPager::SetActivePage("Armory");
    // The page change gets one frame before the window is checked. activeInHierarchy also depends
    // on the window's parents, so it holds only while the Armory page itself is shown.
    runtime.RunFrames(1, 0.02f);
    EXPECT_EQ(*GUIPager::ActivePageName(), "Armory");
    HangarModuleWindow* window = HangarModuleWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    EXPECT_TRUE(window->buyingBox && window->deliverBox && window->btnDeliverFree && window->btnInstalled &&
                window->btnBuyPriceRenderer && window->btnDeliverPriceRenderer && window->deliverProgressBar);
    EXPECT_TRUE(window->buyingBox->activeSelf()) << "level 0 of 5 is for sale";
    EXPECT_NE(window->LevelLabelAgent(), nullptr);
    // Selectors are looked up by item id, not by position: id 3 of the list asserted above is the
    // armor button.
    EXPECT_EQ(shop->GetSelectors()->at(3)->gameObject()->name(), "btnModuleArmor");

    // Vehicle 1's model is this template in the title's bundle.
    const auto model = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/Vehicles/TankUG_hangar");
    ASSERT_NE(model, nullptr);
    const Modules* stages = engine::Instantiate(*model)->GetComponentInChildren<Modules>(true);
    ASSERT_NE(stages, nullptr);
    // The total and the counts per type work together: five types with 5 stages each make 25,
    // which leaves no room for a stage of another type.
    ASSERT_EQ(stages->modules.size(), 25u);
    std::map<ModuleType, int> perType;
    // A type's counter starts at 0 when first touched, so a type without stages shows up below as
    // 0 instead of 5, under its name.
    for (const Module& stage : stages->modules) ++perType[stage.type];
    for (const ModuleType type : {ModuleType::Cannon, ModuleType::Reloader, ModuleType::Armor, ModuleType::Engine, ModuleType::Tracks}) {
        EXPECT_EQ(perType[type], 5) << EnumNames::Name(type);
    }
    EXPECT_NE(stages->animation.Get(), nullptr);
}

TEST_F(ShopsPlacementTest, TheStandardHangarFillsEveryShopWithItsCells) {
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    // The table is built right after Open and before a shop page is activated, so the filled flags
    // and cells show that filling happens at scene start and not when a page is first opened.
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
        // The cell is dereferenced below, so a null one has to end the test here.
        ASSERT_NE(shop.cell, nullptr) << shop.page;
        GUIPager::SetActivePage(shop.page);
        runtime.RunFrames(1, 0.02f);
        ASSERT_NE(GUIPager::ActivePageName(), nullptr);
        EXPECT_EQ(*GUIPager::ActivePageName(), shop.page);
        // The three pages share one action panel, which has to be visible on each of them.
        EXPECT_TRUE(ActionBoxModule::Instance()->gameObject()->activeInHierarchy()) << shop.page;
        EXPECT_EQ(shop.cell->gameObject()->name(), shop.name);
        EXPECT_TRUE(shop.cell->gameObject()->activeInHierarchy()) << shop.name;
    }
    // Paging through the shops selects nothing, so the vehicle in view is still the installed one.
    EXPECT_EQ(VehicleShop::VehicleInViewId(), ProfileInfo::InstalledVehicle());
}

}  // namespace
