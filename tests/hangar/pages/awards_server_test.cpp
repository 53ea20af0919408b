// The award pages over a client wired to an in-process devserver: the level-up and league-up
// award steps in driven frames, paid by the server's profile changes, and the claims of daily
// quest rewards, one button each.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/pages/level_up_award.h"
#include "src/hangar/pages/quests_item_quest.h"
#include "src/hangar/pages/quests_page.h"
#include "src/installers/links_installer.h"
#include "src/progression/leagues.h"
#include "src/server/request.h"
#include "src/services/analytics_data.h"
#include "tests/server/support/server_fixture.h"
#include "tests/services/support/report_lines.h"
#include "tools/devserver/player_table.h"

namespace {

using Kind = devserver::Fault::Kind;
using devserver::PlayerTable;
using Award = LevelUpAward::Award;
using Lines = std::vector<std::string>;

// The analytics reports of one test body.
struct InstalledReports : kr_test::ReportLines {
    // From here on analytics reports go to this object, so a test declares it before the step
    // whose reports it wants to see. The destructor removes the link again, as the object lives
    // only as long as the test body.
    InstalledReports() { UpwardLink<AnalyticsMetrics>::Install(this); }
    ~InstalledReports() override { UpwardLink<AnalyticsMetrics>::Install(nullptr); }
};

class AwardsServerTest : public kr_test::ServerTest {
protected:
    // Puts up the server first, then the client's static data, and the pager with its pages last.
    // Client and server keep separate copies of the player, so the tests set up both sides.
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        // The same server again, with the level-up coefficients left to their defaults.
        devserver::Options options;
        options.dataDir = dataDir.Path() / "devserver-awards";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kKey;
        // The client is already wired to this port, so the new server has to take it over. The
        // first one is stopped before the second starts, because the port must be free by then.
        options.port = server->port();
        options.optionsPatch = {{"GameData", {{"levelUpAwardCoeffSilver", nullptr}, {"levelUpAwardCoeffGold", nullptr}}}};
        server->Stop();
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        server->PlayerOf(ProfileInfo::AppGuid());

        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::LoadDefaults();
        // Set after LoadDefaults() so that they hold. The awards grow with the level: level 4
        // brings 500 * 4 = 2000 silver and 1 * 4 = 4 gold.
        GameData::levelUpAwardCoefficientSilver = 500;
        GameData::levelUpAwardCoefficientGold = 1.0f;
        GameData::SetCurrentTimeStamp(static_cast<double>(std::time(nullptr)) - 31536000.0);

        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(3);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = LevelUpAward::kPageName;
        pager->pages[2].name = QuestsPage::kPageName;
        engine::GameObject* awardObject = engine::GameObject::Create("LevelUpAwardPage");
        // Inactive until its label and button are assigned, so the component is not activated with
        // empty fields. The page is then handed to the pager before the pager itself is activated.
        awardObject->SetActive(false);
        award = awardObject->AddComponent<LevelUpAward>();
        award->levelUpAwardValue = engine::GameObject::Create("lblValue")->AddComponent<ui::TextMesh>();
        award->okBtn = engine::GameObject::Create("btnOK")->AddComponent<ui::UIItem>();
        awardObject->SetActive(true);
        pager->pages[1].queueablePage = awardObject;
        pagerObject->SetActive(true);
        GUIPager::SetActivePage("MainMenu");
        Frames(1);
    }
    // The league data is static and would outlive the test, so it is cleared here. Otherwise a
    // later test could find a league award waiting.
    void TearDown() override {
        Leagues::isEnabled = false;
        Leagues::playerLeagues.reset();
        kr_test::ServerTest::TearDown();
    }

    // Returns copies of the requests to exactly this path, in the order the server lists them.
    // Failed requests are among them, since a request that meets a fault is recorded too.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // The server's own keys of the player's stored profile, as its award routes would have set them.
    void AwardedOnServer(const Json& data) {
        if (ProfileInfo::AppGuid().empty()) SaveOnServer(Json::object());  // the server names the device
        server->SeedProfileData(ProfileInfo::AppGuid(), data);
    }
    // Stores the player's profile data on the server, as a save from this client would.
    void SaveOnServer(const Json& data) {
        bool done = false;
        std::shared_ptr<Http::Request> request = manager->CreateRequest("/player/save");
        request->Form().AddField("data", data.dump());
        // The saves form a chain: the first sends 1 after 0, the second 2 after 1. The counter
        // goes up whether or not the save succeeds.
        request->Form().AddField("timestamp", std::to_string(m_saves + 1));
        request->Form().AddField("lastTimestamp", std::to_string(m_saves));
        ++m_saves;
        // Both callbacks set the flag, so the wait ends on a failure as well. The assertion shows
        // that an answer came, not that the data was stored.
        Http::Manager::StartAsyncRequest(request, [&done](Http::Response&) { done = true; }, [&done](Http::Response&) { done = true; });
        ASSERT_TRUE(Pump([&done] { return done; }));
    }
    // The experience just below `level`, on the client and on the server, which pays only levels reached.
    void ExperienceBelow(std::int32_t level) {
        // One point short of a level leaves the player on the level before it. ExperienceBelow(6)
        // gives level 5, so with level 3 awarded last, levels 4 and 5 are due.
        ProfileInfo::SetExperience(ProfileInfo::ExperienceForLevel(level) - 1);
        // The stored money is read back and passed in again, so the seeding changes nothing but
        // the experience.
        const PlayerTable::Money money = server->StoredMoney(ProfileInfo::AppGuid());
        server->SeedProfile(ProfileInfo::AppGuid(), money.silver, money.gold, ProfileInfo::Experience());
    }
    // Gives an empty string while no page is active, so comparisons need no null check.
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }
    // The page is opened by the windows queue, so a few frames may pass before it is active. The
    // outcome of the wait is not checked here; the tests check the page or its award.
    void EnterHangar() {
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
        Pump([] { return Active() == LevelUpAward::kPageName; }, 20);
    }
    // Presses the button through its click event, the way a player's tap would arrive.
    void Ok() { award->okBtn->OnClick.Invoke(); }
    // Until the award's answer came, and a few frames on.
    void Answered() {
        // A failed assertion here leaves only this helper, and the calling test runs on to its own
        // checks.
        ASSERT_TRUE(Pump([this] { return !award->IsSaving(); }));
        // The condition is never met, so this simply runs three frames, in which the page can move
        // on to its next award.
        Pump([] { return false; }, 3);
    }

    LevelUpAward* award = nullptr;

private:
    // How many saves this test has sent, from which SaveOnServer() numbers the next one.
    int m_saves = 0;
};

// Each level takes three steps, gold, silver and fuel. OK on the first two only moves the page on;
// OK on the fuel step sends the request that pays the whole level.
TEST_F(AwardsServerTest, TwoLevelsAreAwardedOneAfterTheOtherThenTheMainMenuOpens) {
    AwardedOnServer({{"LastLevelUpAward", 3}});
    ExperienceBelow(6);
    ProfileInfo::lastLevelUpAward = 3;
    EnterHangar();
    ASSERT_EQ(Active(), LevelUpAward::kPageName);
    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(award->CurrentAward(), Award::Gold);
        EXPECT_EQ(award->levelUpAwardValue->text(), MiscTools::GetCultureSpecificFormatOfNumber(level));
        Ok();
        EXPECT_EQ(award->CurrentAward(), Award::Silver);
        EXPECT_EQ(award->levelUpAwardValue->text(), MiscTools::GetCultureSpecificFormatOfNumber(500 * level));
        Ok();
        EXPECT_EQ(award->CurrentAward(), Award::Fuel);
        Ok();
        Ok();  // a second press while the request is in flight
        EXPECT_TRUE(award->IsSaving());
        Answered();
        EXPECT_EQ(ProfileInfo::lastLevelUpAward, level);
    }
    // Two levels, two requests: the second press during each save sent nothing.
    EXPECT_EQ(Received(LevelUpAward::kLevelUpPath).size(), 2u);
    // The result of the wait is left unchecked, because the comparison after it also prints the
    // page that was found.
    Pump([] { return Active() == "MainMenu"; }, 20);
    EXPECT_EQ(Active(), "MainMenu");
    // Finding the text at position 0 means that the body starts with it, so no field of the page's
    // own comes first.
    EXPECT_EQ(Received(LevelUpAward::kLevelUpPath).front().body.rfind("application=", 0), 0u) << "no field of its own";
}

TEST_F(AwardsServerTest, ALeagueRiseIsAwardedBeforeThePendingLevel) {
    const Json leagues = Json::parse(R"({"isEnabled": true,
        "playerLeagues": [{"league": "Gold", "award": {"value": 100, "currency": "Gold"}}]})");
    Leagues::Load(&leagues);
    // The current league is above the last awarded one, which makes the rise, and level 5 is
    // pending after level 4. Both awards are due, so the test can tell their order.
    AwardedOnServer({{"LastLevelUpAward", 4}, {"League", "Gold"}, {"LastLeague", "Silver"}});
    ExperienceBelow(6);
    ProfileInfo::lastLevelUpAward = 4;
    ProfileInfo::League = League::Gold;
    ProfileInfo::LastLeague = League::Silver;
    EnterHangar();
    ASSERT_EQ(award->CurrentAward(), Award::League);
    EXPECT_EQ(award->levelUpAwardValue->text(), "100");
    Ok();
    Answered();
    EXPECT_EQ(ProfileInfo::LastLeague, League::Gold);
    // Only the league's 100 gold has arrived. The level's gold is still at its first step, and
    // nothing has been requested for it yet.
    EXPECT_EQ(ProfileInfo::Gold(), PlayerTable::kStartGold + 100);
    EXPECT_EQ(award->CurrentAward(), Award::Gold) << "then the level";
    EXPECT_EQ(Received(LevelUpAward::kLeagueUpPath).size(), 1u);
}

TEST_F(AwardsServerTest, AFailedLevelUpKeepsTheFuelStepForAnotherTry) {
    AwardedOnServer({{"LastLevelUpAward", 3}});
    ExperienceBelow(5);
    ProfileInfo::lastLevelUpAward = 3;
    EnterHangar();
    Ok();
    Ok();
    // Set only after the first two steps, which send nothing, so it strikes the fuel step's
    // request.
    server->SetFault(LevelUpAward::kLevelUpPath, {Kind::Status0, 3000});
    Ok();
    Answered();
    EXPECT_EQ(award->CurrentAward(), Award::Fuel);
    EXPECT_EQ(ProfileInfo::lastLevelUpAward, 3);
    EXPECT_EQ(Active(), LevelUpAward::kPageName);

    server->ClearFaults();
    // One press is enough, as the page kept the fuel step and does not go through gold and silver
    // again.
    Ok();
    Answered();
    EXPECT_EQ(ProfileInfo::lastLevelUpAward, 4);
    // The failed try reached the server as well: one failed request and one paid.
    EXPECT_EQ(Received(LevelUpAward::kLevelUpPath).size(), 2u);
}

TEST_F(AwardsServerTest, ALevelsAwardIsReportedOnceWhenItsGoldStepIsSetUp) {
    AwardedOnServer({{"LastLevelUpAward", 3}});
    ExperienceBelow(5);
    ProfileInfo::lastLevelUpAward = 3;
    // Installed before the hangar is entered, since the gold step is set up there and reports at
    // once.
    InstalledReports reports;
    EnterHangar();
    Ok();
    Ok();
    const std::string level = "Level Up |Player Level " + std::to_string(ProfileInfo::Level()) + "|";
    // The two presses after the gold step add no line of their own. The amounts are the player's
    // money before the award, as the request that pays it has not been sent. The last line carries
    // level 4 with its 2000 silver and 4 gold.
    EXPECT_EQ(reports.lines, (Lines{level + "Vehicle ID " + std::to_string(ProfileInfo::InstalledVehicle()) + "|0",
                                    level + "Gold Amount " + std::to_string(ProfileInfo::Gold()) + "|0",
                                    level + "Silver Amount " + std::to_string(ProfileInfo::Silver()) + "|0",
                                    "level up 4 2000 4"}));
}

// Adds the quests page to the award fixture. A test calls Open() first, which brings a set from
// the server to the client, and then claims through the cards.
class QuestsServerTest : public AwardsServerTest {
protected:
    void SetUp() override {
        // Must come first: it sets the resource root that the template below is loaded from.
        AwardsServerTest::SetUp();
        page = engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/Quests"))
                   ->GetComponent<QuestsPage>();
        // Sent once the page exists, so the page can receive it.
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    }
    // The server's own set of the day, shown on the page; `done` plays three battles first (1000
    // silver and 200 experience each), which do every quest of the set.
    void Open(bool done) {
        SaveOnServer(Json::object());
        if (done) {
            // Three battles earn 3 * 1000 = 3000 silver, just what the silver quest asks for. They
            // are recorded on the server alone, and the client learns of the progress from the
            // answer to the second save.
            for (int i = 0; i < 3; ++i) server->RecordBattle(ProfileInfo::AppGuid(), 1000, 200);
            SaveOnServer(Json::object());
        }
        ASSERT_TRUE(ProfileInfo::questsDict.is_object()) << "the save's answer carries the set";
        Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
        GUIPager::SetActivePage(QuestsPage::kPageName);
        // The pager has only this page's name and no object for it, so the page is switched on by
        // hand.
        page->SetActive(true);
        Frames(1);
    }
    // Reads the server's copy, not the client's, so it shows what was really paid.
    std::int64_t StoredSilver() const { return server->StoredMoney(ProfileInfo::AppGuid()).silver; }
    // Claims a quest and waits until its answer has marked it received (a slow machine may take
    // more than a few frames).
    void Claim(std::size_t slot) {
        // Counted before the click, so the wait below is for this claim's request and not
        // satisfied by an earlier one.
        const std::size_t before = Received(QuestsPage::kRewardPath).size();
        Card(slot)->OnClick();
        ASSERT_TRUE(Pump([&] { return Received(QuestsPage::kRewardPath).size() > before && !Card(slot)->btnReceiveReward->Activated(); }));
        ASSERT_TRUE(Pump([slot] {
            // The set may not be an object while no profile data is there. An empty list then
            // stands in for the tasks, and the wait goes on instead of throwing.
            const Json& tasks = ProfileInfo::questsDict.is_object() ? ProfileInfo::questsDict.value("tasks", Json::array()) : Json::array();
            return slot < tasks.size() && tasks[slot].value("isRewardReceived", false);
        }));
        Announce();
    }
    // What the hangar's profile announces after the answer's changes (no hangar runs here).
    static void Announce() { Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer); }
    // Looks the card up anew at each call, because a new set rebuilds the page and a pointer kept
    // from before could be stale.
    QuestsItemQuest* Card(std::size_t slot) const {
        return dynamic_cast<QuestsItemQuest*>(page->factory->Items().at(slot).Get());
    }

    QuestsPage* page = nullptr;
};

TEST_F(QuestsServerTest, AClaimNamesItsSlotAndTheNewSetRebuildsThePage) {
    Open(true);
    const std::int64_t silver = StoredSilver();
    Card(2)->OnClick();
    // The button goes off at the click itself, before any answer, which keeps a second claim from
    // being pressed.
    EXPECT_FALSE(Card(2)->btnReceiveReward->Activated());
    ASSERT_TRUE(Pump([&] { return ProfileInfo::Silver() == silver + 1000; })) << "the experience quest's reward";
    Announce();
    // The slot is the first field of the body and counts from zero, so the third card sends 2.
    EXPECT_EQ(Received(QuestsPage::kRewardPath).front().body.rfind("slot=2&", 0), 0u);
    EXPECT_TRUE(page->Model()->Quests()->at(2).IsRewardReceived());
    EXPECT_FALSE(Card(2)->btnReceiveReward->Activated());
    // Another finished quest keeps its own claim after the rebuild.
    EXPECT_TRUE(Card(1)->btnReceiveReward->Activated());
}

TEST_F(QuestsServerTest, AQuestNotDoneIsRefusedAndItsButtonStaysOff) {
    Open(false);
    EXPECT_FALSE(Card(0)->btnReceiveReward->Activated()) << "no battle played yet";
    const std::int64_t silver = StoredSilver();
    // Called on the card itself, so a button that is off does not keep the claim from reaching the
    // server.
    Card(0)->OnClick();
    ASSERT_TRUE(Pump([this] { return Card(0)->btnReceiveReward->Activated(); })) << "the refusal restores the button";
    EXPECT_EQ(StoredSilver(), silver);
}

TEST_F(QuestsServerTest, AFailedClaimRestoresOnlyItsOwnButton) {
    Open(true);
    server->SetFault(QuestsPage::kRewardPath, {Kind::Status0, 1000});
    // Card 0 is on when the claim of card 1 starts and off when it fails. A failure that put back
    // a remembered state of all the buttons would turn card 0 on again and be caught by the last
    // check.
    Card(0)->btnReceiveReward->SetActivated(true);
    Card(1)->OnClick();
    Card(0)->btnReceiveReward->SetActivated(false);  // a claim of its own under way
    ASSERT_TRUE(Pump([this] { return Card(1)->btnReceiveReward->Activated(); }));
    EXPECT_FALSE(Card(0)->btnReceiveReward->Activated());
}

TEST_F(QuestsServerTest, TheWholeSetsClaimCarriesNoSlot) {
    Open(true);
    // The set's own reward opens only when each of the three quests has been claimed, so they are
    // claimed one after another.
    for (std::size_t slot = 0; slot < 3; ++slot) Claim(slot);
    ASSERT_TRUE(page->btnReceiveAllQuestsReward->Activated());
    const std::int32_t gold = ProfileInfo::Gold();
    page->btnReceiveAllQuestsReward->gameObject()->GetComponent<ui::UIItem>()->OnClick.Invoke();
    EXPECT_FALSE(page->btnReceiveAllQuestsReward->Activated());
    ASSERT_TRUE(Pump([&] { return ProfileInfo::Gold() == gold + 10; })) << "the options' reward of the set";
    Announce();
    const auto claims = Received(QuestsPage::kRewardPath);
    // Three claims of single quests and one of the whole set.
    ASSERT_EQ(claims.size(), 4u);
    EXPECT_EQ(claims.back().body.find("slot="), std::string::npos);
    EXPECT_TRUE(page->Model()->IsRewardReceived());
    EXPECT_FALSE(page->btnReceiveAllQuestsReward->Activated());
}

TEST_F(QuestsServerTest, TheSetIsKeptForAnalyticsAndAClaimIsReportedWithItsReward) {
    InstalledReports reports;
    Open(true);
    EXPECT_NE(prefs->GetString(AnalyticsData::AnalyticsQuestsKey).find("EarnSilver 3000"), std::string::npos);
    // Opening the set has reported too, and only the claim's lines are wanted here.
    reports.lines.clear();
    const std::int64_t silver = StoredSilver();
    Card(1)->OnClick();
    ASSERT_TRUE(Pump([&] { return ProfileInfo::Silver() == silver + 1000; }));
    EXPECT_EQ(reports.lines,
              (Lines{"Quest |Completed Quest EarnSilver 3000|Player Level " + std::to_string(ProfileInfo::Level()) + "|1",
                     "earned Silver=1000"}));
}

}  // namespace
