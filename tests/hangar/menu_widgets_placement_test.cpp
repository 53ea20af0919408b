// The four Ugrastan hangars as the client opens them carry the main menu's button switcher with its
// buttons and fields, the right-hand column, the pulsing quests badge, the battle button's press
// feedback, the own avatar, the name labels' fitted frame and dynamic font, the quit page's default
// place, the settings page's full-screen button, the action panel's button and stats labels, the fuel
// window's column and tutor picture helper, and the chat's stretch to the screen's bottom; the free
// vehicle's details page is in every pager.

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/engine_text_mesh.h"
#include "platform/ui/ui_layout.h"
#include "src/gui/containers/scrollable_vertical_panel.h"
#include "src/gui/containers/vertical_expander.h"
#include "src/gui/containers/vertical_layout.h"
#include "src/gui/containers/panel_btns_switcher.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/show_hide_gui_page.h"
#include "src/gui/widgets/bonus_stats_label.h"
#include "src/gui/widgets/china_symbols_script.h"
#include "src/gui/widgets/indicator.h"
#include "src/gui/widgets/scale_tween.h"
#include "src/gui/widgets/show_avatar.h"
#include "src/gui/widgets/sprite_helper.h"
#include "src/gui/widgets/stretch_image_by_texts_bounds.h"
#include "src/gui/widgets/tween_base.h"
#include "src/gui/widgets/up_down_btn_content.h"
#include "src/hangar/fullscreen.h"
#include "src/hangar/right_panel.h"
#include "src/hangar/vehicle_shop.h"
#include "platform/engine/transform.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// The parameter is the name of the hangar scene, so the tests below make the same demands of each
// scene listed at the end of the file.
class MenuWidgetsPlacementTest : public kr_test::HangarPlacementTest,
                                 public ::testing::WithParamInterface<const char*> {
protected:
    // A button counts as touchable when its box collider exists and is enabled. The look of the
    // button plays no part, so a locked button may still be visible.
    static bool Touchable(const UIButton& button) { return button.boxCollider && button.boxCollider->enabled(); }
};

TEST_P(MenuWidgetsPlacementTest, TheMainMenuLocksItsButtonsButTheOneAskedFor) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    PanelBtnsSwitcher* switcher = PanelBtnsSwitcher::Instance();
    ASSERT_NE(switcher, nullptr);
    // The counts are exact. A button added to the menu but not to the switcher's list would escape
    // the locking, so the list and this number have to change together.
    ASSERT_EQ(switcher->hangarBtnsList.size(), 6u);
    ASSERT_EQ(switcher->hangarFieldsList.size(), 1u);
    const UIButton* battle = nullptr;
    for (const auto& button : switcher->hangarBtnsList) {
        // Fatal, because the loops further down follow these references without checking them
        // again.
        ASSERT_TRUE(button && button->uiItem && button->boxCollider && button->depthMask);
        if (button->gameObject()->name() == "btnToBattle") battle = button.Get();
    }
    ASSERT_NE(battle, nullptr);
    // The switcher belongs to the main menu, so that page is brought up first and given two
    // frames. Its object must be active before the locking is tried.
    GUIPager::ToMainMenu();
    Frames(2);
    ASSERT_TRUE(switcher->gameObject()->activeInHierarchy());

    PanelBtnsSwitcher::SetActiveJustThisBtn("btnToBattle", true);
    for (const auto& button : switcher->hangarBtnsList) {
        // One comparison covers both sides: the battle button has to be touchable and each of the
        // other five must not be.
        EXPECT_EQ(Touchable(*button), button.Get() == battle) << button->gameObject()->name();
    }
    EXPECT_TRUE(battle->depthMask->activeSelf()) << "the battle button shows through the dark layer";
    PanelBtnsSwitcher::SetFieldVisibleThruBlackLayer("Money", true);
    // The list holds a single field, as checked above, so index 0 is the one addressed by the name
    // "Money".
    EXPECT_TRUE(switcher->hangarFieldsList[0]->depthmask->activeSelf());
    // Undoes the lock set above; all six buttons must be touchable again, not just the five that
    // were locked.
    PanelBtnsSwitcher::SetActiveAllBtns(true);
    for (const auto& button : switcher->hangarBtnsList) EXPECT_TRUE(Touchable(*button));
    EXPECT_NE(battle->gameObject()->GetComponent<ScaleTween>(), nullptr);
}

TEST_P(MenuWidgetsPlacementTest, TheHangarsWidgetsAreThereWithTheirReferences) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(RightPanel::Instance(), nullptr);
    ASSERT_TRUE(RightPanel::Instance()->rightPanel);
    // The column component is expected on the very object the panel refers to, not on a child of
    // it.
    auto* column = RightPanel::Instance()->rightPanel->GetComponent<Kroval::ButtonsPanel::ScrollableVerticalPanel>();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->buttons.size(), 1u);
    EXPECT_TRUE(column->bottomMask);

    // The argument true makes the search include inactive objects. The badge may be hidden at this
    // moment and still has to be in the scene with its tween set.
    auto* badge = engine::FindObjectOfType<AnimatedIndicator>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->tweenBase);

    auto* avatar = engine::FindObjectOfType<ShowAvatar>(true);
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->avatar);
    auto* dynamicName = engine::FindObjectOfType<ChinaSymbolsScript>(true);
    ASSERT_NE(dynamicName, nullptr);
    // Both text meshes are needed along with the renderer, as the label can switch between its
    // original font and the dynamic one.
    EXPECT_TRUE(dynamicName->originalTextMesh && dynamicName->chinaTextMesh && dynamicName->rendererSelf);
    auto* plate = engine::FindObjectOfType<StretchImageByTextsBounds>(true);
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->textMesh && plate->sprite);

    bool quitPageHasItsPlace = false;
    for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
        if (page.name != "QuitGame") continue;
        for (const auto& object : page.objects) {
            quitPageHasItsPlace = object && object->GetComponent<ShowHideGUIPage>() != nullptr;
        }
    }
    EXPECT_TRUE(quitPageHasItsPlace);

    // The settings page is opened and given two frames before the button is judged. The search has
    // to include inactive objects here, because the button is expected to be switched off.
    GUIPager::SetActivePage("Settings");
    Frames(2);
    auto* fullscreen = engine::FindObjectOfType<Fullscreen>(true);
    ASSERT_NE(fullscreen, nullptr);
    EXPECT_TRUE(fullscreen->fullscreenLabelAgent);
    EXPECT_FALSE(fullscreen->gameObject()->activeSelf()) << "this build offers no full-screen switch";

    int statsLabels = 0;
    // A label adds to the sum only when its text reference is set, so a box whose label lost its
    // reference lowers the count just as a missing box does.
    for (auto* label : engine::FindObjectsOfType<BonusStatsLabel>(true)) statsLabels += label->lblBonusStats ? 1 : 0;
    EXPECT_GE(statsLabels, 4) << "every rent box's stats label";
    auto* content = engine::FindObjectOfType<UpDownBtnContent>(true);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->txtLbl);

    auto* tutor = engine::FindObjectOfType<SpriteHelper>(true);
    ASSERT_NE(tutor, nullptr);
    EXPECT_EQ(tutor->ladies.size(), 1u);
    auto* chatStretch = engine::FindObjectOfType<VerticalExpander>(true);
    ASSERT_NE(chatStretch, nullptr) << "the chat window the hangar installer makes";
    EXPECT_TRUE(chatStretch->mainLayout);
    auto* column2 = engine::FindObjectOfType<VerticalLayout>(true);
    ASSERT_NE(column2, nullptr);
    EXPECT_TRUE(column2->alignOn);
    // Two aligned objects and a reference to align on are what the column needs; with the
    // reference empty it would have nothing to place them by.
    EXPECT_EQ(column2->objectsToAlign.size(), 2u);
}

TEST_P(MenuWidgetsPlacementTest, TheFreeVehicleActionOpensItsDetailsPageWithItsWayBack) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(VehicleShop::Instance(), nullptr);
    // The shop page is opened first, so that the change to the details page starts from the page
    // on which the player finds the offer.
    GUIPager::SetActivePage("VehicleShopWindow");
    Frames(2);
    // The click handler is called directly, so this checks where the click leads and not whether
    // the button can be hit.
    VehicleShop::Instance()->OnRecieveFreeVehicleClick();
    Frames(2);
    // The name comes as a pointer that may be null, hence the fatal check before it is read.
    ASSERT_NE(GUIPager::ActivePageName(), nullptr);
    EXPECT_EQ(*GUIPager::ActivePageName(), "FreeVehicleDetails");
    // A pager without the page logs this message. The check tells a missing page apart from one
    // that is merely not shown.
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "There is no page with name"));
    const engine::Transform* back = nullptr;
    for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
        // Pages of other names, and entries without a hangar page object, are passed over; the
        // next line would follow a null reference otherwise.
        if (page.name != "FreeVehicleDetails" || !page.hangarPage) continue;
        // The slash makes this a path: a child "Wrapper" of the page and "btnBack" directly below
        // it. Moving the button to another level of the page breaks the lookup.
        back = page.hangarPage->transform()->Find("Wrapper/btnBack");
    }
    ASSERT_NE(back, nullptr);
    // Activity in the hierarchy also depends on the parents, so this fails if the wrapper or the
    // page itself is switched off, even when the button is on.
    EXPECT_TRUE(back->gameObject()->activeInHierarchy()) << "the page is shown with its way back";
}

// Three tests over four scenes make twelve runs. A new Ugrastan hangar gets the same coverage by
// adding its scene name here.
INSTANTIATE_TEST_SUITE_P(Hangars, MenuWidgetsPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny",
                                           "scnh_ug_premium_ny"));

}  // namespace
