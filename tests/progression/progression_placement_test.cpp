// Where the climb page, the statistics page and the achievements live: each Ugrastan hangar scene
// makes the climb detection as the queued page "ScoresAnimation" and the page "Statistics" with
// its texts and buttons; the project installer makes the achievements for the run.
#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "platform/engine/resources.h"
#include "src/gui/pages/gui_pager.h"
#include "src/installers/project_installer.h"
#include "src/progression/achievements.h"
#include "src/progression/achievements_ids.h"
#include "src/progression/numbers_transition.h"
#include "src/progression/place_change.h"
#include "src/progression/scores_animation_controller.h"
#include "src/progression/scores_animation_manager.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/statistics.h"
#include "src/startup/label_localization_agent.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

using Kroval::Scores::Animation::ScoresAnimationManager;

// Opens hangar scenes by name and checks that the pager's pages point at the live climb and
// statistics objects, with their references filled in. The scene name comes in as the test
// parameter, so one body covers each listed hangar. The second fixture needs no scene: it runs the
// project installer in a context of its own and looks for the achievements object afterwards. Both
// reach their subjects through static instances, which is why those are asserted before use.
class ProgressionPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The pointer leads into the pager's own page list, so it is good only while that list stays
    // unchanged. An unknown name gives nullptr, and the pager must exist before the call.
    static const GUIPager::Page* PageNamed(const char* name) {
        for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
            if (page.name == name) return &page;
        }
        return nullptr;
    }
};

TEST_P(ProgressionPlacementTest, TheHangarMakesTheClimbPageAndTheStatisticsPage) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(GUIPager::Instance(), nullptr);

    ScoresAnimationManager* climb = ScoresAnimationManager::Instance();
    ASSERT_NE(climb, nullptr);
    const GUIPager::Page* climbPage = PageNamed(ScoresAnimationManager::kPageName);
    ASSERT_NE(climbPage, nullptr);
    // The climb page holds its object as queueablePage, whereas the statistics page further down
    // holds it in its list of objects.
    EXPECT_EQ(climbPage->queueablePage.Get(), climb->gameObject());
    ASSERT_TRUE(climb->windowTemplate) << "the climb window";
    ASSERT_TRUE(climb->windowsAnchorPoint);
    EXPECT_TRUE(climb->windowsAnchorPoint->IsChildOf(*climb->transform()));
    // The window exists only as a template in the scene, so its references are checked on a copy
    // made here.
    engine::GameObject* window = engine::Instantiate(*climb->windowTemplate);
    const auto* controller = window->GetComponent<Kroval::Scores::Animation::ScoresAnimationController>();
    ASSERT_NE(controller, nullptr);
    // One empty reference fails the whole expression, and the failure does not say which, so look
    // at each of them in the window's template.
    EXPECT_TRUE(controller->changingPlaceAnimation && controller->transitionNumbersAnimation && controller->scrollableArea &&
                controller->btnOk && controller->btnShare && controller->lblPlaceIncrease && controller->playerMenuBehaviour &&
                controller->clanMenuBehaviour);

    Statistics* statistics = Statistics::Instance();
    ASSERT_NE(statistics, nullptr);
    const GUIPager::Page* statisticsPage = PageNamed(Statistics::kPageName);
    ASSERT_NE(statisticsPage, nullptr);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(statisticsPage->objects.size(), 1u);
    EXPECT_EQ(statisticsPage->objects[0].Get(), statistics->gameObject());
    EXPECT_TRUE(statistics->battlesCount && statistics->givenDamage && statistics->shoots && statistics->hits &&
                statistics->accuracy && statistics->frags && statistics->mileage && statistics->deaths);
    EXPECT_TRUE(statistics->btnAchievements && statistics->btnRating && statistics->btnOk && statistics->btnClans);
    // The wrapper has to exist and yet be switched off; a scene without it stops here instead of
    // passing as hidden.
    ASSERT_TRUE(statistics->gameCenterButtonsWraper);
    EXPECT_FALSE(statistics->gameCenterButtonsWraper->activeSelf()) << "this platform has no game service";
    // The label is found by its child name, so renaming it in a scene breaks this.
    EXPECT_NE(statistics->btnClans->transform()->Find("lblClans"), nullptr);
}

// The body runs once for each name; a new hangar scene gets the same checks by being added here.
INSTANTIATE_TEST_SUITE_P(Hangars, ProgressionPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_standart_ny", "scnh_ug_premium", "scnh_ug_premium_ny"));

class AchievementsPlacementTest : public kr_test::EngineTest {
protected:
    // The platform is set for the whole process, so without this the tests that follow would still
    // run as Android.
    ~AchievementsPlacementTest() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        AchievementsIds::Reset();
    }
};

TEST_F(AchievementsPlacementTest, TheProjectMakesTheAchievementsOnTheirOwnObjectForTheRun) {
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    // Root and platform are set before the installer runs, so whatever it loads or chooses by
    // platform sees both.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    KR::DI::ProjectInstaller installer;
    di::Context project;
    project.Install(installer);
    project.Complete();
    // The checks wait for Complete and two frames, so that objects made or started late are
    // counted too.
    Frames(2);
    ASSERT_NE(Achievements::Instance(), nullptr);
    EXPECT_EQ(Achievements::Instance()->gameObject()->name(), "Achievements");
    // Instance alone would not reveal a second Achievements object; the count does.
    EXPECT_EQ(engine::FindObjectsOfType<Achievements>(true).size(), 1u);
}

}  // namespace
