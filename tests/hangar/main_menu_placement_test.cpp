// The standard hangar scene as the client opens it past the start-up: its controller holds the
// main menu's labels, bar, markers and stickers from the main menu's template, whose buttons,
// money labels, right panel and advice holder are in place with their references set.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/dispatched_button.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/gui/widgets/activation_script.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/advice_manager.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/money_updater.h"
#include "src/hangar/right_panel.h"
#include "src/installers/project_installer.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

class MainMenuPlacementTest : public kr_test::HangarPlacementTest {
protected:
    // The silver is set in the constructor, ahead of any Open call, so that the money label
    // already finds this sum when the scene comes up. The test reads it back as "100".
    MainMenuPlacementTest() { ProfileInfo::silver = 100; }
};

TEST_F(MainMenuPlacementTest, TheStandardHangarHoldsTheMainMenuWithItsReferencesSet) {
    Open("scnh_ug_standart");
    // A fatal check, since the rest of the test works on objects of this scene and would follow
    // null pointers without it.
    ASSERT_NE(scene, nullptr);
    HangarController* hangar = HangarController::Instance();
    ASSERT_NE(hangar, nullptr);
    ASSERT_TRUE(hangar->IsInitialized());
    // Each reference is tested for being set at all. One left empty in the template would
    // otherwise show up first when the controller uses it.
    EXPECT_TRUE(hangar->lblUserLevel && hangar->lblUserName && hangar->lblVehicleName && hangar->userLevelBar &&
                hangar->experienceLabel && hangar->hasDoubleExpTanksIndicator && hangar->doubleExpWrapper);
    ASSERT_TRUE(hangar->armoryUpgradeStatusSprite);
    ASSERT_TRUE(hangar->armoryUpgradeStatusChanger);
    // The sprite and its changer are two references to one object. If the template were edited so
    // that they part, the changer would work on an object other than the one the controller shows.
    EXPECT_EQ(hangar->armoryUpgradeStatusChanger->gameObject(), hangar->armoryUpgradeStatusSprite.Get());
    EXPECT_EQ(hangar->lblUserLevel->text(), std::to_string(ProfileInfo::Level()));
    EXPECT_FLOAT_EQ(hangar->lblUserLevelChineseFontScale, 0.8f);
    EXPECT_TRUE(hangar->backSound);
    for (SaleSticker* sticker : {hangar->btnVehicleShopSaleSticker.Get(), hangar->btnPatternShopSaleSticker.Get(),
                                 hangar->btnDecalShopSaleSticker.Get()}) {
        ASSERT_NE(sticker, nullptr);
        EXPECT_TRUE(sticker->sprSaleSticker && sticker->lblSaleText);
        // The braces mark the place of the number, so a discount of 25 reads "-25%".
        EXPECT_EQ(sticker->formatString, "-{0}%");
    }

    auto* menu = engine::FindObjectOfType<MainMenuButtons>();
    ASSERT_NE(menu, nullptr);
    const engine::Transform* buttons[] = {menu->VehicleShopBtn(), menu->ModuleShopBtn(), menu->PatternShopBtn(),
                                          menu->DecalShopBtn(), menu->GoToBattleBtn(), menu->BackBtn()};
    for (const engine::Transform* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->gameObject()->GetComponent<DispatchedButton>(), nullptr) << button->name();
    }
    // The template's object names have to equal the controller's constants. Renaming a button in
    // just one of the two places makes this check fail.
    EXPECT_EQ(menu->BackBtn()->name(), HangarController::kBackButtonName);
    EXPECT_EQ(menu->VehicleShopBtn()->name(), HangarController::kVehicleShopButtonName);
    // The settings button is searched for by name at any depth below the menu, so it may move
    // within the menu without failing the test.
    EXPECT_FALSE(TransformExtensions::FindChildsInHierarchy(*menu->transform(), HangarController::kSettingsButtonName).empty());

    auto* money = engine::FindObjectOfType<MoneyUpdater>();
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(money->goldLable && money->silverLable);
    // The label must carry the sum the fixture's constructor set, which shows that the updater has
    // run and not merely that its references are filled.
    EXPECT_EQ(money->silverLable->text(), "100");
    ASSERT_NE(RightPanel::Instance(), nullptr);
    EXPECT_TRUE(RightPanel::Instance()->rightPanel);
    EXPECT_EQ(AdviceManager::Instance(), nullptr) << "the loading scene makes the advice holder, not the menu";

    bool quitPage = false;
    // The flag is carried along with "or", so one page of that name is enough wherever it stands
    // in the list.
    for (const GUIPager::Page& page : GUIPager::Instance()->pages) quitPage = quitPage || page.name == "QuitGame";
    EXPECT_TRUE(quitPage);
}

}  // namespace
