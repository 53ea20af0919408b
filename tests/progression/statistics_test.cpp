// The statistics page on a small page of its own: the values it shows per title, the clan button
// and its label, and the game-service buttons on a platform without the service.
#include "src/progression/statistics.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/data/clan.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Checks the statistics page on objects built by hand instead of a template. MakePage wires the
// texts, buttons and clan label while the page is off, then switches it on; a test sets the level,
// clan, title or platform and calls the page or sends an event. The platform, the current title
// and the overall statistics are static, so they are shared by the pages a test makes.
class StatisticsTest : public kr_test::EngineTest {
protected:
    StatisticsTest() { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }
    // The platform outlives the fixture, so it is put back for the tests that follow.
    ~StatisticsTest() override { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }

    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    // The page with its texts, the two service buttons in their group, the clan button with its
    // label and the close button.
    Statistics* MakePage() {
        engine::GameObject* page = engine::GameObject::Create("StatisticsPage");
        // The page is off while its fields are filled, so the component does not wake before its
        // references are set; SetActive(true) at the end wakes it complete.
        page->SetActive(false);
        auto* statistics = page->AddComponent<Statistics>();
        for (auto* text : {&statistics->battlesCount, &statistics->givenDamage, &statistics->shoots, &statistics->hits,
                           &statistics->accuracy, &statistics->frags, &statistics->mileage, &statistics->deaths}) {
            *text = Child(page, "value")->AddComponent<ui::TextMesh>();
        }
        engine::GameObject* group = Child(page, "GameCenterButtons");
        statistics->gameCenterButtonsWraper = group;
        statistics->btnAchievements = Child(group, "btnAchievements");
        statistics->btnRating = Child(group, "btnRating");
        statistics->btnClans = Child(page, "btnClans");
        // This position and the one of btnStatistics are the starting points for the Zundrak test,
        // which expects x and z unchanged and a new y.
        statistics->btnClans->transform()->SetLocalPosition({230.0f, -250.0f, 0.0f});
        engine::GameObject* label = Child(statistics->btnClans.Get(), "lblClans");
        label->AddComponent<ui::TextMesh>();
        // Kept in the fixture so that tests can read the label's key, which does not depend on the
        // language in use.
        clanLabel = label->AddComponent<LabelLocalizationAgent>();
        statistics->btnOk = Child(page, "btnOk");
        statistics->btnStatistics = Child(page, "btnStatistics");
        statistics->btnStatistics->transform()->SetLocalPosition({-230.0f, 0.0f, 5.0f});
        page->SetActive(true);
        return statistics;
    }

    LabelLocalizationAgent* clanLabel = nullptr;
};

TEST_F(StatisticsTest, TheClanButtonShowsFromLevelFourAndFollowsTheClan) {
    Statistics* page = MakePage();
    ProfileInfo::level = 3;
    // The player has a clan here, so only the level can be hiding the button.
    ProfileInfo::clan = std::make_shared<Clan>();
    page->SetupButtons();
    EXPECT_FALSE(page->btnClans->activeSelf());

    ProfileInfo::level = 4;
    page->SetupButtons();
    EXPECT_TRUE(page->btnClans->activeSelf());
    EXPECT_EQ(clanLabel->key, "lblClan");

    ProfileInfo::clan = nullptr;
    // The event alone changes the label; SetupButtons is not called again.
    Dispatcher::SendLocalEvent(EventId::ClanChanged);
    EXPECT_EQ(clanLabel->key, "lblClanJoin");
}

TEST_F(StatisticsTest, EachTitleShowsItsOwnStatisticsAndAMissingOneReadsNoData) {
    // A reference to the manager's own table, so the assignment below replaces what the page
    // reads.
    auto& overall = BattleStatisticsManager::OverallBattleStats();
    // Each plain key and its _SACLOS partner hold different numbers, so reading the wrong one
    // shows in the text. Deaths have no entry at all, the case for the "NoData" text.
    overall = {{"BattlesCount", 12345}, {"TotalShoots", 10}, {"TotalShoots_SACLOS", 20}, {"TotalHits", 3},
               {"TotalHits_SACLOS", 4}, {"OverralAccuracy", 30}, {"OverralAccuracy_SACLOS", 20}};
    Statistics* page = MakePage();
    page->ShowStatistics();
    EXPECT_EQ(page->battlesCount->text(), BattleStatisticsManager::GetOverallBattleStatStringSafely("BattlesCount"));
    EXPECT_EQ(page->shoots->text(), "10");
    EXPECT_EQ(page->deaths->text(), Localizer::GetText("NoData"));

    // Dunmire reads the _SACLOS keys for shots, hits and accuracy, so the shots go from 10 to 20.
    // The number of battles has no such key and stays the same for both titles.
    GameData::SetCurrentGame(Game::Dunmire);
    page->ShowStatistics();
    EXPECT_EQ(page->shoots->text(), "20");
    EXPECT_EQ(page->hits->text(), "4");
    EXPECT_EQ(page->accuracy->text(), "20");
    // Compared with the manager's own text, so the check does not depend on how a number like
    // 12345 is formatted.
    EXPECT_EQ(page->battlesCount->text(), BattleStatisticsManager::GetOverallBattleStatStringSafely("BattlesCount"));
}

TEST_F(StatisticsTest, WithoutAGameServiceTheServiceButtonsAreHidden) {
    Statistics* page = MakePage();
    EXPECT_TRUE(page->gameCenterButtonsWraper->activeSelf()) << "Android has the service";
    // Announces the missing service while the page is open, and the whole group goes, not the
    // single buttons.
    Dispatcher::SendLocalEvent(EventId::GameCenterDisabled);
    EXPECT_FALSE(page->gameCenterButtonsWraper->activeSelf());

    // Made on a platform without the service, long after the announcement: hidden from the start.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // The old page goes first; the new one never hears the event and must find the missing service
    // from the platform when it wakes.
    engine::Object::DestroyImmediate(page->gameObject());
    EXPECT_FALSE(MakePage()->gameCenterButtonsWraper->activeSelf());
}

TEST_F(StatisticsTest, TheZundrakLayoutMovesItsButtonsIntoTheFreedPlace) {
    // The title is set before the page is made, so the page wakes as a Zundrak page.
    GameData::SetCurrentGame(Game::Zundrak);
    Statistics* page = MakePage();
    page->GameCenterDisabled();
    // The statistics button goes up from y 0 to 74 and the clan button from -250 to -36; x and z
    // stay as MakePage set them, including the z of 5.
    EXPECT_EQ(page->btnStatistics->transform()->localPosition(), engine::Vector3(-230.0f, 74.0f, 5.0f));
    EXPECT_EQ(page->btnClans->transform()->localPosition(), engine::Vector3(230.0f, -36.0f, 0.0f));
}

}  // namespace
