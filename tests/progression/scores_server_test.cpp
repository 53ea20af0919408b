// The leaderboard box against the devserver, over loopback: the score upload and its answers, the
// tournament's end asked of a slow server, and the clan application.
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_item_player.h"
#include "src/progression/scores_manager.h"
#include "src/progression/scores_page.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/server/profile_server_link.h"
#include "tests/server/support/server_fixture.h"
#include "src/core/enum_names.h"
#include "tools/devserver/progression_routes.h"

namespace {

using Kind = devserver::Fault::Kind;

// Runs the leaderboard manager and box against a real devserver, so that requests, answers and the
// resulting pages are checked together. SetUp starts the server and wires a ScoresManager to an
// empty container; EnterHangar then sends the event that makes the box and uploads the score, and
// pumps until the answer is in. Tests change the server's options, faults or stored profiles
// first, then look at the requests it received, at the log and at the pages. The link, the game
// clock and the league switch are shared static state.
class ScoresServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        UpwardLink<ProfileServer>::Install(&link);
        StartServer();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::playerName = "Tester";
        ProfileInfo::experience = 1234;
        ProfileInfo::level = 20;
        Leagues::isEnabled = false;
        // The game clock at the real time, so the devserver's end of the tournament lies ahead.
        GameData::SetCurrentTimeStamp(static_cast<double>(std::time(nullptr)) - 31536000.0);
        // The end lies an hour ahead, so entering the hangar does not find the tournament over.
        // The test of the slow answer sets it to 0 later.
        GameData::weeklyTournamentEndTime = static_cast<std::int64_t>(std::time(nullptr)) + 3600;
        container = engine::GameObject::Create("ScoresBoxContainer");
        engine::GameObject* managerObject = engine::GameObject::Create("ScoresManager");
        // The manager's object stays off while its fields are set, so the component wakes only at
        // SetActive(true), with the prefab and the container in place.
        managerObject->SetActive(false);
        scores = managerObject->AddComponent<ScoresManager>();
        scores->scoresBoxWrapperPrefab = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresBoxWrapper");
        scores->container = container;
        managerObject->SetActive(true);
    }
    void TearDown() override {
        Leagues::isEnabled = false;
        // The link is a member of this fixture and stays installed through the base TearDown; it
        // is taken out last, so that anything still closing down there can use it.
        kr_test::ServerTest::TearDown();
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // The hangar is ready: the box is made and the score uploaded; true once it received.
    bool EnterHangar() {
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        // Gives false when the pump runs out before a leaderboard has arrived, which is the result
        // the test of failed answers expects.
        return Pump([this] { return scores->Controller() != nullptr && scores->Controller()->IsScoresReceived(); }, 400);
    }

    Http::ProfileServerLink link;
    engine::GameObject* container = nullptr;
    ScoresManager* scores = nullptr;
};

// The rows' nicknames of a page, with the league headers as "[Gold]" and so on.
std::vector<std::string> Rows(const ScoresPage& page) {
    std::vector<std::string> rows;
    // An item that is neither a player nor a league header adds nothing to the list.
    for (const auto& item : page.PageItems()) {
        if (const auto* player = dynamic_cast<const ScoresItemPlayer*>(item.Get())) {
            rows.push_back(player->Player().NickName() + " " + std::to_string(player->Place()));
        } else if (const auto* header = dynamic_cast<const ScoresItemLeagueHeader*>(item.Get())) {
            rows.push_back("[" + EnumNames::Name(header->LeagueOf()) + "]");
        }
    }
    return rows;
}

TEST_F(ScoresServerTest, TheUploadCarriesNameAndExperienceAndTheBoxShowsTheStoredPlayers) {
    struct Case {
        bool leagues;
        std::vector<std::string> world;
    };
    // The store's seeded players have 9000, 3000 and 1000 experience; this new player none, and the
    // name the server gives a player who has not chosen one.
    const Case cases[] = {
        {false, {"Leader1 1", "Leader2 2", "Leader3 3", "own 4"}},
        {true, {"[Gold]", "Leader1 1", "[Silver]", "Leader2 1", "[Bronze]", "Leader3 1", "own 2"}},
    };
    ProfileInfo::SetAppGuid("scores-device");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leagues ? "leagues" : "no leagues");
        // SetUp has already started a server, and its options are fixed at the start, so each case
        // needs a new one.
        StopServer();
        StartServer(false, [&](devserver::Options& options) {
            options.seedPlayers = true;
            options.optionsPatch = {{"Leagues", {{"isEnabled", c.leagues}}}};
        });
        // The client's switch must match the server's option, because the answer's shape depends
        // on it.
        Leagues::isEnabled = c.leagues;
        // The id comes from the server just started; the box knows the own row by it.
        ProfileInfo::profileId = static_cast<std::int32_t>(server->PlayerOf("scores-device"));
        const std::string ownName = "Player" + std::to_string(ProfileInfo::profileId);
        // Goes from the last child to the first, because DestroyImmediate removes a child at once
        // and would shift the indices after it. The old box must go so that the manager's next one
        // stands alone in the container.
        for (int i = container->transform()->childCount() - 1; i >= 0; --i) {
            engine::Object::DestroyImmediate(container->transform()->GetChild(i)->gameObject());
        }
        ASSERT_TRUE(EnterHangar());
        const auto uploads = Received("/statistics/setScore");
        ASSERT_FALSE(uploads.empty());
        // rfind with position 0 matches only at the start of the body, so this checks the first
        // two fields and their order.
        EXPECT_EQ(uploads.back().body.rfind("nickName=Tester&score=1234&", 0), 0u) << uploads.back().body;
        ScoresController* box = scores->Controller();
        EXPECT_EQ(scores->ScoresBoxWrapper()->name(), "ScoresBoxWrapper");
        EXPECT_TRUE(box->gameObject()->activeSelf());
        EXPECT_EQ(box->Pages().size(), 6u) << "week and all time: world, country and clans";
        const ScoresPage* page = box->Pages().at("week_world").Get();
        ASSERT_NE(page, nullptr);
        std::vector<std::string> expected = c.world;
        // Replaces the three letters of "own" and keeps the place: "own 4" becomes the server's
        // name for him followed by " 4".
        expected.back().replace(0, 3, ownName);
        EXPECT_EQ(Rows(*page), expected);
        ASSERT_NE(page->HighlightedItem(), nullptr);
        const auto* own = dynamic_cast<const ScoresItemPlayer*>(page->HighlightedItem());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->Player().NickName(), ownName);
        EXPECT_EQ(own->Score(), 0) << "the server's experience, not the uploaded one";
        const ScoresPage* clans = box->Pages().at("allTime_clans").Get();
        ASSERT_NE(clans, nullptr);
        EXPECT_FALSE(clans->PageItems().empty()) << "the seeded clan";
    }
}

TEST_F(ScoresServerTest, AnAnswerWithoutLeaderboardsLeavesTheBoxHiddenWithOneLine) {
    struct Case {
        const char* name;
        devserver::Fault fault;
        bool statsMissing;
        const char* line;
    };
    const Case cases[] = {
        {"no stats", {}, true, "Not found 'stats' key in Statistics result"},
        {"bad JSON", {Kind::BadJson}, false, "Can't send score to our server. Error: "},
        {"status 0", {Kind::Status0, 1000}, false, "Can't send score to our server. Error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->ClearFaults();
        server->SetFault("/statistics/setScore", c.fault);
        server->progression().SetStatsMissing(c.statsMissing);
        // The same server serves each case and keeps its list of requests, so the check is for one
        // more than before.
        const std::size_t before = Received("/statistics/setScore").size();
        log.Clear();
        for (int i = container->transform()->childCount() - 1; i >= 0; --i) {
            engine::Object::DestroyImmediate(container->transform()->GetChild(i)->gameObject());
        }
        EXPECT_FALSE(EnterHangar());
        EXPECT_EQ(Received("/statistics/setScore").size(), before + 1);
        int boxLines = 0;
        for (const auto& entry : log.Entries()) {
            // Looks for the text of each kind of failure, so a second line of another kind would
            // raise the count above one as well.
            for (const char* line : {"Can't send score", "Not found 'stats'", "Can't convert 'stats'"}) {
                if (entry.text.find(line) != std::string::npos) ++boxLines;
            }
        }
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, c.line));
        EXPECT_EQ(boxLines, 1);
        // The box has been made but stays switched off, since no leaderboards came.
        EXPECT_FALSE(scores->ScoresBoxWrapper()->activeSelf());
    }
}

// Mended: with the end past, each refresh sent another request while a slow one was under way.
TEST_F(ScoresServerTest, ASlowTournamentAnswerIsAwaitedBeforeAnotherIsSent) {
    ASSERT_TRUE(EnterHangar());
    server->SetFault("/tournament/info", {Kind::Delay, 0, 5000});
    GameData::weeklyTournamentEndTime = 0;
    const auto start = std::chrono::steady_clock::now();
    auto nextTick = start;
    // Ticks once a second for ten seconds, longer than the slow answer takes. The first tick sends
    // the request, those during the wait must send none, and once the answer has moved the end
    // into the future the later ones have no reason to.
    const bool refreshedForTenSeconds = Pump([&] {
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextTick) {
            Dispatcher::SendLocalEvent(EventId::TimerTick);
            // Adding to the planned time rather than to the current one keeps the ticks a second
            // apart on average, however long a round of the pump takes.
            nextTick += std::chrono::seconds(1);
        }
        // The clock ends the loop; the huge number of rounds only keeps the pump from giving up
        // earlier.
        return now - start > std::chrono::seconds(10);
    }, 1 << 30);
    ASSERT_TRUE(refreshedForTenSeconds);
    EXPECT_EQ(Received("/tournament/info").size(), 1u);
    // Shows that the delayed answer did arrive and was stored, and was not just left waiting.
    EXPECT_GT(GameData::weeklyTournamentEndTime, static_cast<std::int64_t>(std::time(nullptr)));
}

TEST_F(ScoresServerTest, TheClanApplicationIsRecordedForTheClansCommander) {
    ProfileInfo::SetAppGuid("applicant-device");
    // The clan and the applicant's experience are stored before the hangar opens, so the server
    // already knows both when the client first asks.
    const std::int64_t clan = server->SetClan(server->PlayerOf("commander-device"), "Red Wolves", true);
    server->SeedProfile("applicant-device", 0, 0, 1500);  // level 4, where clans open
    ASSERT_TRUE(EnterHangar());
    ScoresMenuBehaviourClan* menu = scores->Controller()->clanMenuBehaviour.Get();
    // Sets the clan directly, in place of opening the menu on a clan's row.
    menu->scoresClan.id = static_cast<std::int32_t>(clan);
    menu->ClanApplyToJoin();
    ASSERT_TRUE(Pump([this] { return !Received("/player/addClanRequest").empty(); }));
    // The "&" after the id makes the match exact: clan 1 would not pass for clan 12.
    EXPECT_EQ(Received("/player/addClanRequest")[0].body.rfind("clanId=" + std::to_string(clan) + "&", 0), 0u);
    // The condition is never true, so this runs all twenty rounds and gives the client time to
    // take in the answer.
    Pump([] { return false; }, 20);
    // A second request for the same player and clan is refused with 0, which proves that the first
    // was stored and not merely received.
    EXPECT_EQ(server->AddClanRequest(server->PlayerOf("applicant-device"), clan), 0) << "his request is pending already";
}

}  // namespace
