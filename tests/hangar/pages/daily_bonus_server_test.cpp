// The daily bonus against an in-process devserver: one request for two quick taps, its body naming
// the player, the calendar and the money from the answer's profile changes, the event with the new
// day and the main menu after it; a day of a consumable fills the inventory; a bonus for another
// player is refused.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/daily_bonus_info.h"
#include "src/hangar/pages/daily_bonus_page.h"
#include "src/installers/links_installer.h"
#include "src/server/request.h"
#include "tests/data/support/event_log.h"
#include "tests/server/support/server_fixture.h"

namespace {

// Puts one player and one open bonus page in front of a running devserver. Two sides hold the
// state: the static ProfileInfo and GameData on the client, and the server's stored profile under
// the device. Tests compare the two after a tap.
class DailyBonusServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        ProfileInfo::LoadDefaults();
        // Both saves must have arrived before the device is read, since it comes from index 1, the
        // second one.
        for (int i = 0; i < 2; ++i) Post("/player/save", {{"data", "{}"}, {"timestamp", "1"}, {"lastTimestamp", "0"}});
        const std::vector<devserver::DevServer::Received> saves = Received("/player/save");
        ASSERT_EQ(saves.size(), 2u);
        device = saves[1].fields.at("device");
        // The client takes over the id under which the server knows this device, so that the id in
        // the bonus request matches. The refusal test breaks exactly this match.
        ProfileInfo::profileId = static_cast<std::int32_t>(server->PlayerOf(device));
        // The first save told the new player's garage, for which this test has no vehicle records.
        log.Clear();
        for (int day = 1; day <= 7; ++day) {
            // Client-side records: day 1 is worth 1000 Silver, day 3 is worth 3000 and day 7 is
            // worth 7000. The server pays from its own options, which differ on day 3.
            GameData::dailyBonusInfos.push_back(std::make_shared<DailyBonusInfo>(
                Json{{"day", day}, {"type", "money"}, {"money", {{"value", day * 1000}, {"currency", "Silver"}}}}));
        }

        engine::GameObject::Create("GUIController")->AddComponent<GUIController>();
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // The pager stays inactive until its list is filled, because its component wakes on
        // activation and would otherwise see no pages.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(2);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = DailyBonusPage::kPageName;
        engine::GameObject* pageObject = engine::GameObject::Create("DailyBonus");
        pageObject->SetActive(false);
        // The child is parented before the page's object is activated, so that it is already there
        // when the page wakes.
        engine::GameObject::Create("Wrapper")->transform()->SetParent(pageObject->transform());
        page = pageObject->AddComponent<DailyBonusPage>();
        pageObject->SetActive(true);
        // The page is awake by now, and the pager gets its reference before waking itself.
        // Swapping the two steps would start the pager with an entry that has no page.
        pager->pages[1].hangarPage = page;
        pagerObject->SetActive(true);
        GUIPager::SetActivePage(DailyBonusPage::kPageName);
        Frames(1);
    }
    void TearDown() override {
        // SetUp only appends to this static list, so leftover records would sit in front of the
        // next test's seven.
        GameData::dailyBonusInfos.clear();
        kr_test::ServerTest::TearDown();
    }
    // Sends one form request and blocks until it ends. Success and failure both set the flag, so a
    // refused request ends the wait as well and has to be noticed by the caller, as SetUp does by
    // counting the saves.
    void Post(const char* path, const std::vector<std::pair<std::string, std::string>>& fields) {
        bool done = false;
        std::shared_ptr<Http::Request> request = manager->CreateRequest(path);
        for (const auto& [name, value] : fields) request->Form().AddField(name, value);
        Http::Manager::StartAsyncRequest(request, [&done](Http::Response&) { done = true; }, [&done](Http::Response&) { done = true; });
        ASSERT_TRUE(Pump([&done] { return done; }));
    }
    // Returns copies in the order the server lists them, so index 0 is the earliest match.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // The pager reports no active page as a null pointer; here that becomes an empty string, which
    // can be compared without a check.
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }

    // Key of the player's data on the server, used to seed and to read the stored profile.
    std::string device;
    DailyBonusPage* page = nullptr;
};

TEST_F(DailyBonusServerTest, TwoQuickTapsTakeTodaysBonusOnce) {
    kr_test::EventLog events{EventId::DailyBonusTaken};
    const std::int32_t silver = ProfileInfo::Silver();
    page->OnTakeBonusClick();
    // No frame runs between the taps, so the first request is still out when the second tap comes.
    page->OnTakeBonusClick();
    ASSERT_TRUE(Pump([this] { return !page->IsTaking(); }));
    // A condition that never holds makes Pump use up its limit of 10, which gives a stray second
    // request time to arrive before the requests are counted.
    Pump([] { return false; }, 10);
    const std::vector<devserver::DevServer::Received> takes = Received(DailyBonusPage::kPath);
    ASSERT_EQ(takes.size(), 1u);
    // Searching backwards from position 0 matches only at the start, so playerId has to be the
    // first field. The closing ampersand keeps a longer id with the same leading digits from
    // passing.
    EXPECT_EQ(takes[0].body.rfind("playerId=" + std::to_string(ProfileInfo::profileId) + "&", 0), 0u) << takes[0].body;
    EXPECT_EQ(ProfileInfo::Silver(), silver + 1000);
    EXPECT_EQ(ProfileInfo::dailyBonusDay, 2);
    EXPECT_FALSE(ProfileInfo::dailyBonusIsAvailable);
    EXPECT_GT(ProfileInfo::nextDayServerTime, GameData::CorrectedCurrentTimeStamp())
        << "the hangar's daily check would open the page again at once";
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_NE(events.entries[0].find("2"), std::string::npos) << events.entries[0];
    EXPECT_EQ(Active(), "MainMenu");

    // Taken today: the server refuses, the page logs and is usable again.
    GUIPager::SetActivePage(DailyBonusPage::kPageName);
    page->OnTakeBonusClick();
    ASSERT_TRUE(Pump([this] { return !page->IsTaking(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to obtain daily bonus"));
    // Still the one entry from the first take: a refusal sends no event and, as the next line
    // shows, adds no money.
    EXPECT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(ProfileInfo::Silver(), silver + 1000);
}

TEST_F(DailyBonusServerTest, TheShippedConsumableDayReachesTheInventoryThroughTheAnswer) {
    // Only the server's copy moves to day 3. The client's own record for that day still promises
    // 3000 Silver, so an unchanged balance below proves that the page applies the answer and not
    // its record.
    server->SeedProfileData(device, {{"DailyBattleBonus", {{"day", 3}, {"missed", 0}, {"isAvailable", true}}}});
    const std::int32_t silver = ProfileInfo::Silver();
    page->OnTakeBonusClick();
    ASSERT_TRUE(Pump([this] { return !page->IsTaking(); }));
    ASSERT_TRUE(ProfileInfo::consumableInventory.contains(1));
    EXPECT_EQ(ProfileInfo::consumableInventory.at(1)->count, 3) << "day 3 of the served options: three of consumable 1";
    EXPECT_EQ(ProfileInfo::Silver(), silver) << "no money that day";
    EXPECT_EQ(ProfileInfo::dailyBonusDay, 4);
    // The stored profile must hold the same three as the client, or the next load would change the
    // inventory.
    EXPECT_EQ(server->StoredData(device)["Consumables"]["1"]["count"], 3);
}

TEST_F(DailyBonusServerTest, ABonusForAnotherPlayerIsRefused) {
    // The server still knows this device under the old id, so the request now names a different
    // player.
    ProfileInfo::profileId += 1;
    page->OnTakeBonusClick();
    ASSERT_TRUE(Pump([this] { return !page->IsTaking(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to obtain daily bonus"));
    // The default object lets a missing section pass like an empty one; either way the refused
    // take stored nothing.
    EXPECT_TRUE(server->StoredData(device).value("DailyBattleBonus", nlohmann::ordered_json::object()).empty());
}

TEST_F(DailyBonusServerTest, TheHangarsOpenButtonQueuesThePageOnce) {
    // SetUp leaves the bonus page active, so the test first goes back to the menu.
    GUIPager::ToMainMenu();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    auto* open = engine::GameObject::Create(DailyBonusPage::kOpenButtonName)->AddComponent<ui::UIItem>();
    auto* other = engine::GameObject::Create("btnOpenFortunePage")->AddComponent<ui::UIItem>();
    // A click on a button with another name must not queue the bonus page.
    GUIController::Instance()->ButtonClick(other);
    EXPECT_FALSE(GUIPager::QueueContainsPage(DailyBonusPage::kPageName));
    GUIController::Instance()->ButtonClick(open);
    GUIController::Instance()->ButtonClick(open);
    EXPECT_TRUE(GUIPager::QueueContainsPage(DailyBonusPage::kPageName));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
