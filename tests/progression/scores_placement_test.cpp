// The title's hangar scenes as the client opens them: each makes the leaderboard box from its
// template under the main menu, with its switchers, scroll area, menus and row templates set.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/renderer.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_layout.h"
#include "src/gui/containers/panel_switch.h"
#include "src/installers/project_installer.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_manager.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_page_players.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// Opens each hangar scene and follows the references from the ScoresManager to its container, to
// the box made there and on to the box's own fields. No leaderboards are received here, so what is
// checked is the wiring that the scene and the template bring by themselves.
class ScoresPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScoresPlacementTest, TheHangarMakesTheLeaderboardBoxUnderTheMainMenu) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    ScoresManager* manager = ScoresManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->container);
    EXPECT_EQ(manager->container->transform()->parent()->name(), "MainMenuPage");
    const engine::Transform* made = manager->container->transform()->Find("ScoresBoxWrapper");
    ASSERT_NE(made, nullptr);
    ScoresController* box = made->gameObject()->GetComponent<ScoresController>();
    ASSERT_NE(box, nullptr);
    // The box found by name must be the one that both the manager and the static Instance give; a
    // second box would show here as a mismatch.
    EXPECT_EQ(manager->Controller(), box);
    EXPECT_EQ(ScoresController::Instance(), box);
    EXPECT_TRUE(box->scrollableArea && box->topSwitcher && box->leftSwitcher && box->friendsScores && box->mainLayout &&
                box->btnToggleArrow && box->timer);
    EXPECT_TRUE(box->playerItemTemplate && box->clanItemTemplate && box->createClanItemTemplate && box->scoresItemLeagueHeader);
    ASSERT_TRUE(box->playerMenuBehaviour && box->clanMenuBehaviour);
    EXPECT_TRUE(box->playerMenuBehaviour->contextMenu && box->clanMenuBehaviour->contextMenu);
    // The player menu must hold the layout of this very scroll area, not just some layout.
    EXPECT_EQ(box->playerMenuBehaviour->scoresScrollAreaUILayout.Get(),
              box->scrollableArea->gameObject()->GetComponent<ui::UILayout>());
    // The counts come from the template: areas at the top, time spans at the left. A panel added
    // there needs a new count here.
    EXPECT_EQ(box->topSwitcher->panels.size(), 6u);
    EXPECT_EQ(box->leftSwitcher->panels.size(), 2u);
    // Friends' rows are made from the same template as the rows of player pages.
    EXPECT_EQ(box->friendsScores->itemTemplate, box->playerItemTemplate);
    ASSERT_TRUE(box->mainBackground);
    const engine::Bounds background = box->mainBackground->bounds();
    EXPECT_GT(background.size().x, 0.0f) << "the background has drawn bounds for the hangar camera";
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "hidden until the leaderboards arrive";
}

// The test runs once for each name, so a new hangar scene is covered only when its name is added.
INSTANTIATE_TEST_SUITE_P(Hangars, ScoresPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_standart_ny", "scnh_ug_premium", "scnh_ug_premium_ny"));

}  // namespace
