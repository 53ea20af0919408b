// The after-battle page made from its template, over a table of battle results: the result line,
// the award and the voice, the statistics rows, the income columns and their dimmer, the OK
// button's next page, and the rewarded-video button.
#include "src/hangar/pages/after_battle_statistic.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/score_counter.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/after_battle_income_frame.h"
#include "src/hangar/pages/after_battle_statistic_frame.h"
#include "src/hangar/pages/pages_services.h"
#include "src/installers/links_installer.h"
#include "src/server/battle_server.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Mode = GameData::GameMode;

// Keeps the offered videos in a list instead of playing them, so a test can inspect one and call
// its serverResponse itself, at the moment it chooses.
class RecordingPagesServices : public PagesServices {
public:
    void ShowRewardedVideo(RewardedVideo video) override { videos.push_back(std::move(video)); }
    std::vector<RewardedVideo> videos;
};

// Builds the whole setting in the constructor, so each test starts with the page already
// instantiated and reachable through AfterBattleStatistic::Instance(). A test then writes the
// battle to report->result, calls Show() and reads the page's widgets.
class AfterBattleStatisticTest : public kr_test::EngineTest {
protected:
    AfterBattleStatisticTest() {
        LinksInstaller::Install();
        // The link gets the address of a member of this fixture, so the destructor has to set it
        // back to null before that member is gone.
        UpwardLink<PagesServices>::Install(&services);
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::LoadDefaults();
        // Set after LoadDefaults(), so that loading the defaults cannot overwrite it.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        GameData::gameModes = std::vector<Mode>{Mode::Deathmatch, Mode::Team};
        Localizer::Load({{"lblNotEndBattle", "not ended"},
                         {"lblNotEnoughPlayers", "too few"},
                         {"lblAwardAfterBattle", "place %%0"},
                         {"lblTeamLoose", "lost"},
                         {"lblTeamWin", "won"}});
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // The object stays inactive until the page table is filled, so by the time it is activated
        // all three names are there to be found.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(3);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = AfterBattleStatistic::kPageName;
        pager->pages[2].name = "LinkAccountPage";
        pagerObject->SetActive(true);
        report = engine::GameObject::Create("Report")->AddComponent<Http::BattleServer>();
        // A missing template is reported with EXPECT because ASSERT returns from the function and
        // does not compile in a constructor. The check below then skips the instantiation, and a
        // test finds no page.
        const auto page = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/AfterBattleScreen");
        EXPECT_TRUE(page);
        if (page) engine::Instantiate(*page);
        Dispatcher::Subscribe(EventId::VoiceRequired, {this, &AfterBattleStatisticTest::OnVoice}, 3);
    }
    ~AfterBattleStatisticTest() override {
        // Names the same object and method as the subscription. Without this the dispatcher would
        // keep a handler that points to a destroyed fixture.
        Dispatcher::Unsubscribe(EventId::VoiceRequired, {this, &AfterBattleStatisticTest::OnVoice});
        UpwardLink<PagesServices>::Install(nullptr);
    }
    // The pager asks for a voice (none, -1) at every page change; only the results' key counts.
    void OnVoice(EventId, EventInfo* info) {
        // The cast gives null for a payload of another type, so such an event is passed over
        // rather than misread.
        const auto* key = dynamic_cast<EventInfo_I*>(info);
        if (key != nullptr && key->int1 == static_cast<std::int32_t>(VoiceEventKey::AfterBattleStatistic)) ++voices;
    }

    // A battle that ended properly with enough players and has every other field at its default.
    // Tests fill in just the fields they are about.
    static Http::BattleResult Proper() {
        Http::BattleResult result;
        result.isProperBattleEnd = true;
        result.isEnoughPlayers = true;
        return result;
    }

    RecordingPagesServices services;
    Http::BattleServer* report = nullptr;
    int voices = 0;
};

TEST_F(AfterBattleStatisticTest, TheResultLineAwardAndVoiceFollowTheBattle) {
    struct Case {
        const char* name;
        Mode mode;
        bool proper;
        std::int32_t place;
        std::int32_t award;
        std::int32_t friendScore, enemyScore;
        bool lineShown;
        const char* line;
        bool awardShown;
        int voice;
        bool won, lost;
    };
    // The award amount alone does not decide whether the award shows: 500 is hidden when the
    // battle has not ended and in the 4:4 draw, which counts as lost. The voice does not depend on
    // the award either, as a deathmatch or a team win without one still asks for it once. At place
    // 100 the line is shown, but its text is empty.
    const Case cases[] = {
        {"not ended", Mode::Deathmatch, false, 1, 500, 0, 0, true, "not ended", false, 0, false, false},
        {"deathmatch without award", Mode::Deathmatch, true, 3, 0, 0, 0, false, "", false, 1, false, false},
        {"deathmatch place 2", Mode::Deathmatch, true, 2, 1500, 0, 0, true, "place 2", true, 1, false, false},
        {"deathmatch place 100", Mode::Deathmatch, true, 100, 50, 0, 0, true, "", true, 1, false, false},
        {"team draw", Mode::Team, true, 1, 500, 4, 4, true, "lost", false, 0, false, true},
        {"team win", Mode::Team, true, 1, 500, 5, 4, true, "won", true, 1, true, false},
        {"team win without award", Mode::Team, true, 1, 0, 5, 4, true, "won", false, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::SetMode(c.mode);
        ScoreCounter::FriendTeamScore = c.friendScore;
        ScoreCounter::EnemyTeamScore = c.enemyScore;
        // Starts from a fresh result for each case, so no field carries over from the one before.
        report->result = Proper();
        report->result.isProperBattleEnd = c.proper;
        report->result.place = c.place;
        report->result.award = ProfileInfo::Price::Silver(c.award);
        // Reset just before Show(), so the count covers this case alone.
        voices = 0;
        AfterBattleStatistic* page = AfterBattleStatistic::Instance();
        ASSERT_NE(page, nullptr);
        // All cases share one page. Without clearing, the label would still read "not ended" in
        // the second case, where the line is hidden and expected to be empty.
        page->lblBattleResult->SetText("");
        page->Show();
        EXPECT_EQ(page->lblBattleResult->gameObject()->activeSelf(), c.lineShown);
        EXPECT_EQ(page->lblBattleResult->text(), c.line);
        EXPECT_EQ(page->winnerReward->activeSelf(), c.awardShown);
        if (c.awardShown) {
            // A team's award takes its currency's colour markup before the amount.
            EXPECT_TRUE(page->lblWinnerReward->text().ends_with(ProfileInfo::Price::Silver(c.award).LocalizedValue()))
                << page->lblWinnerReward->text();
        }
        EXPECT_EQ(voices, c.voice);
        EXPECT_EQ(page->winObjects[0]->activeSelf(), c.won);
        EXPECT_EQ(page->defeatObjects[0]->activeSelf(), c.lost);
        EXPECT_EQ(*GUIPager::ActivePageName(), AfterBattleStatistic::kPageName);
    }
}

// Frags and deaths stay at zero, so their rows are hidden. Accuracy is hits over shots, 4 / 10 =
// 40 percent, and the mileage of 12.7 is cut to 12, not rounded to 13.
TEST_F(AfterBattleStatisticTest, RowsBelowOneAreHiddenAndTheUnlikeColumnIsDimmed) {
    report->result = Proper();
    report->result.shoots = 10;
    report->result.hits = 4;
    report->result.mileage = 12.7f;
    report->result.silverBase = 100;
    report->result.silverVIP = 150;
    report->result.experienceBase = 20;
    report->result.experienceVIP = 30;
    report->result.isBattleAsVip = true;
    AfterBattleStatistic* page = AfterBattleStatistic::Instance();
    page->Show();

    AfterBattleStatisticFrame* frame = page->battleStatisticFrame.Get();
    EXPECT_TRUE(frame->NotEmpty());
    EXPECT_EQ(frame->MileageRow()->statValue->text(), "12");
    EXPECT_EQ(frame->AccuracyRow()->statValue->text(), "40");
    EXPECT_FALSE(frame->FragsRow()->gameObject()->activeSelf());
    EXPECT_FALSE(frame->DeathsRow()->gameObject()->activeSelf());
    // Shown rows stand one interval apart in their order: accuracy, hits, mileage, shots.
    EXPECT_FLOAT_EQ(frame->AccuracyRow()->transform()->localPosition().y, 0.0f);
    // Shots is the fourth of the shown rows, three intervals below the first: 3 * 60 = 180
    // downwards. The hidden rows leave no gap.
    EXPECT_FLOAT_EQ(frame->ShotsAmountRow()->transform()->localPosition().y, -180.0f);

    AfterBattleIncomeFrame* common = page->commonIncomeFrame.Get();
    AfterBattleIncomeFrame* vip = page->vipIncomeFrame.Get();
    EXPECT_EQ(common->Rows().at(AfterBattleIncomeFrame::RowType::Silver).val, 100);
    EXPECT_EQ(vip->Rows().at(AfterBattleIncomeFrame::RowType::Silver).val, 150);
    EXPECT_EQ(vip->Rows().at(AfterBattleIncomeFrame::RowType::Experience).spriteName, "Experience");
    // No gold was set in the result, so the column has no gold row at all, rather than one with a
    // zero.
    EXPECT_FALSE(common->Rows().contains(AfterBattleIncomeFrame::RowType::Gold));
    EXPECT_TRUE(common->dimmerBackground->activeSelf());  // played as VIP
    EXPECT_FALSE(vip->dimmerBackground->activeSelf());
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "no frame")) << "a row's icon is not in its atlas";
}

// With all counts and incomes at zero no row is left to show, and then the frames themselves are
// switched off, not just their rows.
TEST_F(AfterBattleStatisticTest, AnEmptyBattleHidesEveryColumn) {
    report->result = Proper();
    AfterBattleStatistic* page = AfterBattleStatistic::Instance();
    page->Show();
    EXPECT_FALSE(page->battleStatisticFrame->gameObject()->activeSelf());
    EXPECT_FALSE(page->commonIncomeFrame->gameObject()->activeSelf());
    EXPECT_FALSE(page->vipIncomeFrame->gameObject()->activeSelf());
}

TEST_F(AfterBattleStatisticTest, OkLeadsToAccountLinkingAfterTheThirdProperBattleOnly) {
    AfterBattleStatistic* page = AfterBattleStatistic::Instance();
    report->result = Proper();
    // Set once, before the loop. Each pass then makes the same two calls with the same result, so
    // what tells the third battle from the second and the fourth is state kept between those
    // calls.
    BattleStatisticsManager::BattleStats()["ProperEndBattle"] = 1;
    for (int battle = 1; battle <= 4; ++battle) {
        page->Show();
        page->OnOkClick();
        EXPECT_EQ(*GUIPager::ActivePageName(), battle == 3 ? "LinkAccountPage" : "MainMenu") << battle;
    }
}

TEST_F(AfterBattleStatisticTest, TheServersConfirmationHidesTheVideoButton) {
    AfterBattleStatistic* page = AfterBattleStatistic::Instance();
    // Switched on by hand, as this test does not call Show().
    page->btnGetDoubleRewardForAdsViewing->SetActive(true);
    page->BtnGetDoubleRewardForAdsViewingOnClick();
    ASSERT_EQ(services.videos.size(), 1u);
    EXPECT_EQ(services.videos[0].stateTag, "AfterBattle");
    // The click only asks for the video. The button must stay until the reward is confirmed.
    EXPECT_TRUE(page->btnGetDoubleRewardForAdsViewing->activeSelf());
    // Plays the server's part: this callback, not the click, is what hides the button.
    services.videos[0].serverResponse();
    EXPECT_FALSE(page->btnGetDoubleRewardForAdsViewing->activeSelf());
}

}  // namespace
