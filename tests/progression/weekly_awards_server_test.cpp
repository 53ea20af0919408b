// The weekly award page over a client wired to an in-process devserver: a week's gain on the
// store's board, the week ended, the award the server paid announced with the profile the
// client's next save loads, and shown once from the hangar's start.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/installers/links_installer.h"
#include "src/progression/leagues.h"
#include "src/progression/weekly_awards.h"
#include "src/server/request.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/dev_clock.h"
#include "tools/devserver/leaderboards.h"

namespace {

// Builds a hanger-less client around the devserver: a pager with two named pages and an award page
// wired by hand to plain text labels. SetUp leaves "MainMenu" active, so a test can see the award
// page open from there and give way to it again.
class WeeklyAwardsServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        // World place 1 is the one award this patch offers. With leagues off it carries a single
        // "price" of 700 Silver instead of a price per league, and the test later looks for
        // exactly that sum.
        StartServer(false, [](devserver::Options& options) {
            options.optionsPatch = {{"Leagues", {{"isEnabled", false}}},
                                    {"TournamentAwards",
                                     {{"world", Json::array({{{"place", 1}, {"price", {{"value", 700}, {"currency", "Silver"}}}}})},
                                      {"country", nullptr}}}};
        });
        ProfileInfo::LoadDefaults();
        Leagues::isEnabled = false;
        // The text is nothing but its parameter, so the place label reads "1" and can be compared
        // without a translation around it.
        Localizer::Load({{"lblPlace", "%%0"}});
        engine::GameObject* pagerObject = engine::GameObject::Create("Pager");
        // The pager stays inactive until both pages are named and the award page is attached, so
        // it is never activated with a half-filled list.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(2);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = WeeklyAwards::kPageName;
        engine::GameObject* awardsObject = engine::GameObject::Create("WeeklyAwardsPage");
        awards = awardsObject->AddComponent<WeeklyAwards>();
        awards->awardLabel = engine::GameObject::Create("lblAwardArea")->AddComponent<ui::TextMesh>();
        auto* place = engine::GameObject::Create("lblPlace")->AddComponent<ui::TextMesh>();
        awards->awardForPlace.awardPlace = place->gameObject()->AddComponent<LabelLocalizationAgent>();
        awards->awardForPlace.awardPlace->key = "lblPlace";
        awards->awardForPlace.awardAmount = engine::GameObject::Create("lblAmount")->AddComponent<ui::TextMesh>();
        pager->pages[1].queueablePage = awardsObject;
        pagerObject->SetActive(true);
        GUIPager::SetActivePage("MainMenu");
    }
    // The clock goes back by exactly what the test added, or by 0 if it stopped before moving it.
    // The award dictionary is static and has to be emptied here, or it would reach the next test.
    void TearDown() override {
        devserver::AdvanceClock(-m_advanced);
        ProfileInfo::weeklyAwardsDict = Json::object();
        kr_test::ServerTest::TearDown();
    }

    // Both callbacks set the flag, so an answer of either kind ends the wait and the assertion is
    // about an answer arriving, not about its success. What the request did has to be checked by
    // the caller.
    void Post(const char* path) {
        bool done = false;
        Http::Manager::StartAsyncRequest(manager->CreateRequest(path), [&done](Http::Response&) { done = true; },
                                         [&done](Http::Response&) { done = true; });
        ASSERT_TRUE(Pump([&done] { return done; }));
    }
    // The program's own save of the profile; true when it succeeded.
    bool Save() {
        bool done = false;
        bool saved = false;
        ProfileInfo::SaveToServer([&](Http::Response*, bool success) {
            done = true;
            saved = success;
        });
        // Pump stands on the left so that the callback has run before `saved` is read; without an
        // answer the result is false.
        return Pump([&done] { return done; }) && saved;
    }
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }

    WeeklyAwards* awards = nullptr;
    // Stored before the clock is moved, so TearDown can undo the move even when a later assertion
    // ends the test.
    double m_advanced = 0.0;
};

TEST_F(WeeklyAwardsServerTest, TheWeeksWinnerSeesTheAwardTheServerPaidAfterTheNextSave) {
    // The first save comes before the rest because it gives the client its device id, and the
    // battle, the money and the stored data are looked up by that id.
    ASSERT_TRUE(Save());
    const std::string device = ProfileInfo::AppGuid();
    ASSERT_FALSE(device.empty()) << "the server named the device";
    // The score is sent on both sides of the recorded battle, so the second one differs from the
    // first and the week has a gain to rank.
    Post("/statistics/setScore");
    server->RecordBattle(device, 1250, 125);
    Post("/statistics/setScore");

    // The week ends; the next start of the client settles it and pays place 1.
    const double end = static_cast<double>(devserver::Leaderboards::WeekEnd(devserver::Leaderboards::WeekOf(devserver::Now())));
    // Lands one past the week's end: with the end at 1000 and the clock at 400 it advances by 601,
    // to 1001.
    m_advanced = end - devserver::Now() + 1.0;
    devserver::AdvanceClock(m_advanced);
    // Read before the options are loaded, since that request pays the award; the checks below
    // compare with this sum plus 700.
    const std::int64_t silver = server->StoredMoney(device).silver;
    Post("/options/load");
    EXPECT_EQ(ProfileInfo::Silver(), silver + 700) << "paid through the answer's changes";
    ASSERT_TRUE(Save());
    EXPECT_TRUE(ProfileInfo::weeklyAwardsDict.contains("world")) << "the save behind the server's loads its profile";

    // The first event queues the announced awards and the second lets the queue start, so the page
    // opens during the pumping that follows.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
    ASSERT_TRUE(Pump([] { return Active() == WeeklyAwards::kPageName; }, 20));
    EXPECT_EQ(awards->AwardArea(), KR::Models::WeeklyAwardsArea::World);
    EXPECT_EQ(awards->awardForPlace.awardPlace->gameObject()->GetComponent<ui::TextMesh>()->text(), "1");
    EXPECT_EQ(awards->awardForPlace.awardAmount->text(), "700");
    awards->TakeWeeklyAwardsBtn();
    ASSERT_TRUE(Pump([] { return Active() == "MainMenu"; }, 20));

    // A second load in the new week must find nothing left to settle: the sum stays at one payment
    // and the announcement is gone from the stored profile.
    Post("/options/load");
    EXPECT_EQ(server->StoredMoney(device).silver, silver + 700) << "paid once";
    EXPECT_FALSE(server->StoredData(device).contains("weeklyAwards")) << "announced once";
}

}  // namespace
