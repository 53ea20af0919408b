// The devserver's leaderboards and clans over signed posts: the boards are the stored players
// (by league when the options switch leagues on), the week's board counts the week's gain, an
// ended week pays its places once and announces them with the profile, and a clan application is
// recorded, refused where the server refuses it, and once approved reaches the applicant's profile.
#include "tools/devserver/progression_routes.h"

#include <gtest/gtest.h>

#include "tests/devserver/route_server.h"
#include "tools/devserver/dev_clock.h"

namespace {

using Json = nlohmann::ordered_json;

// Start, Post, Battle and Advance come from RouteServer. The helpers here only set up players and
// make boards easy to compare.
class ProgressionRoutes : public devserver_test::RouteServer {
protected:
    // The nickname and place of each row.
    static std::vector<std::string> Rows(const Json& leaf) {
        std::vector<std::string> rows;
        for (const Json& row : leaf.at("leaderBoard")) {
            // Player rows carry a nickName and clan rows a name. A row with neither shows as "?",
            // and a missing place as 0, so a malformed row fails the comparison.
            rows.push_back(row.value("nickName", row.value("name", "?")) + " " + std::to_string(row.value("place", 0)));
        }
        return rows;
    }
    // A player who chose a name and has `experience`.
    void Player(const std::string& device, const std::string& nick, std::int64_t experience) {
        server->SeedProfile(device, 0, 0, experience);
        ASSERT_EQ(Post(device, "/player/changeNickName", {{"nick", nick}}).value("status", -1), 1);
    }
};

TEST_F(ProgressionRoutes, TheBoardsAreTheStoredPlayersByLeagueWhenLeaguesAreOn) {
    for (const bool leagues : {false, true}) {
        SCOPED_TRACE(leagues ? "leagues" : "no leagues");
        Start([&](devserver::Options& options) {
            // Each pass has its own data folder, so the players of the first don't appear on the
            // boards of the second.
            options.dataDir = folder.Path() / (leagues ? "leagues" : "plain");
            options.optionsPatch = {{"Leagues", {{"isEnabled", leagues}}}};
        });
        Player("gold", "Golden", 5000);
        Player("bronze", "Brassy", 200);
        Player("me", "Me", 1000);
        ASSERT_EQ(Post("gold", "/statistics/setScore").value("status", -1), 1);
        ASSERT_EQ(Post("bronze", "/statistics/setScore").value("status", -1), 1);
        Player("unseen", "Unseen", 100);  // never uploaded, so on no board
        // The uploaded name and score are ignored: the row below shows Me with 1,000 experience,
        // between Golden's 5,000 and Brassy's 200.
        const Json stats = Post("me", "/statistics/setScore", {{"nickName", "Liar"}, {"score", "999999"}})["stats"];
        ASSERT_TRUE(stats.is_object()) << stats.dump();
        if (!leagues) {
            EXPECT_EQ(Rows(stats["allTime"]["world"]), (std::vector<std::string>{"Golden 1", "Me 2", "Brassy 3"}));
            EXPECT_EQ(stats["allTime"]["country"]["name"], "United Kingdom");
            EXPECT_EQ(stats["allTime"]["country"]["leaderBoard"][1]["countryCode"], "GB");
            EXPECT_EQ(stats["allTime"]["world"]["leaderBoard"][1]["score"], 1000) << "the server's experience, not the upload";
            EXPECT_TRUE(stats["week"].contains("world"));
            EXPECT_FALSE(stats["week"].contains("clans")) << "no clan has members";
        } else {
            // With leagues on, the boards sit one level deeper, under the league's name, and
            // places are counted within each league. Me is second on the common board but first in
            // bronze.
            EXPECT_EQ(Rows(stats["gold"]["allTime"]["world"]), std::vector<std::string>{"Golden 1"});
            EXPECT_EQ(Rows(stats["bronze"]["allTime"]["world"]), (std::vector<std::string>{"Me 1", "Brassy 2"}));
            EXPECT_FALSE(stats.contains("silver")) << "a league without players sends no board";
        }
    }
}

TEST_F(ProgressionRoutes, TheWeeksBoardCountsTheWeeksGainAndTheClansTheirMembers) {
    Start([](devserver::Options& options) { options.optionsPatch = {{"Leagues", {{"isEnabled", false}}}}; });
    // Old leads by total and New by what is earned this week, so the two boards must come out in
    // opposite orders.
    Player("old", "Old", 4000);
    Player("new", "New", 0);
    // Both players upload before the battle, which puts them on the boards with nothing gained
    // yet.
    Post("old", "/statistics/setScore");
    Post("new", "/statistics/setScore");
    Battle("new", 2);  // 250 experience this week
    const std::int64_t clan = server->SetClan(server->PlayerOf("new"), "Red Wolves", true);
    const Json stats = Post("new", "/statistics/setScore")["stats"];
    // New gained 250 this week and Old nothing, so Old's 4,000 earlier experience doesn't count
    // here. On the all-time board 4,000 beats 250.
    EXPECT_EQ(Rows(stats["week"]["world"]), (std::vector<std::string>{"New 1", "Old 2"}));
    EXPECT_EQ(Rows(stats["allTime"]["world"]), (std::vector<std::string>{"Old 1", "New 2"}));
    const Json& row = stats["allTime"]["clans"]["leaderBoard"][0];
    EXPECT_EQ(row["id"], clan);
    EXPECT_EQ(row["name"], "Red Wolves");
    EXPECT_EQ(row["membersCount"], 1);
    EXPECT_EQ(row["rank"], "Commander");
    // Row 0 is Old, who is in no clan, and such a row leaves the member out. Row 1 is New.
    EXPECT_EQ(stats["allTime"]["world"]["leaderBoard"][0].contains("clan"), false);
    EXPECT_EQ(stats["allTime"]["world"]["leaderBoard"][1]["clan"]["name"], "Red Wolves");
}

TEST_F(ProgressionRoutes, AnEndedWeekPaysItsPlacesOnceAndTheProfileAnnouncesThem) {
    // Without leagues the awards are single prices.
    Start([](devserver::Options& options) {
        // The patch sets known prices for two places. With the country awards set to null, only
        // the world board pays, so the silver can be checked to the exact amount.
        options.optionsPatch = {{"Leagues", {{"isEnabled", false}}},
                                {"TournamentAwards",
                                 {{"world", Json::array({{{"place", 1}, {"price", {{"value", 700}, {"currency", "Silver"}}}},
                                                         {{"place", 2}, {"price", {{"value", 300}, {"currency", "Silver"}}}}})},
                                  {"country", nullptr}}}};
    });
    Player("first", "First", 3000);
    Player("second", "Second", 100);
    // This save gives the client a known stamp of 10, which the save after the week's end names as
    // its last.
    ASSERT_EQ(Post("first", "/player/save", {{"data", "{}"}, {"timestamp", "10"}, {"lastTimestamp", "0"}}).value("status", -1), 1);
    Post("first", "/statistics/setScore");
    Post("second", "/statistics/setScore");
    // The battle between the two uploads is First's gain for the week. Second gains nothing and so
    // takes place 2.
    Battle("first", 1);
    Post("first", "/statistics/setScore");
    const Json end = Post("first", "/tournament/info");
    ASSERT_GT(end.value("endTime", std::int64_t{0}), static_cast<std::int64_t>(devserver::Now()));

    // The jump is worked out from the end time the server reports and lands one second past it, so
    // the test doesn't depend on the day it runs.
    Advance(end["endTime"].get<double>() - devserver::Now() + 1.0);
    // Read after the week has ended but before the next request. It includes what the battle
    // earned, and the load that follows adds the 700.
    const std::int64_t silver = server->StoredMoney("first").silver;
    const Json load = Post("first", "/options/load");
    EXPECT_EQ(load["profileChanges"]["Silver"], silver + 700);
    // The client names 10, the stamp of its own last save, yet it is behind: the stored profile
    // has moved on since, and that is how the awards reach the client.
    const Json save = Post("first", "/player/save", {{"data", "{}"}, {"timestamp", "11"}, {"lastTimestamp", "10"}});
    ASSERT_TRUE(save.contains("profile")) << "the next save is behind and gets the profile: " << save.dump();
    EXPECT_EQ(save["profile"]["data"]["weeklyAwards"],
              (Json{{"world", Json::array({{{"place", 1}, {"price", {{"value", 700}, {"currency", "Silver"}}}}})}}));
    // The awards leave the stored data once they have been sent, so a later profile doesn't
    // announce them again.
    EXPECT_FALSE(server->StoredData("first").contains("weeklyAwards")) << "shown once";

    Post("first", "/options/load");
    EXPECT_EQ(server->StoredMoney("first").silver, silver + 700) << "paid once";
    Post("second", "/options/load");
    // Second was seeded without silver, so 300 is exactly the price of place 2.
    EXPECT_EQ(server->StoredMoney("second").silver, 300);
}

TEST_F(ProgressionRoutes, AClanApplicationIsRecordedRefusedWhereDueAndItsApprovalReachesTheProfile) {
    const std::int64_t commander = server->PlayerOf("commander");
    const std::int64_t clan = server->SetClan(commander, "Red Wolves", true);
    server->SeedProfile("applicant", 0, 0, 1500);  // level 4
    server->SeedProfile("novice", 0, 0, 500);      // level 2
    struct Case {
        const char* device;
        std::string clanId;
        int error;
    };
    // In order: a clan that doesn't exist, an empty id, a player whose level is too low, and a
    // player who already belongs to the clan. Each of the last two has an error code of its own.
    const Case refused[] = {
        {"applicant", "999", 1000},
        {"applicant", "", 1000},
        {"novice", std::to_string(clan), 5003},
        {"commander", std::to_string(clan), 5007},
    };
    for (const Case& c : refused) {
        // The whole answer is compared, so a refusal may carry nothing beyond the status and the
        // error.
        EXPECT_EQ(Post(c.device, "/player/addClanRequest", {{"clanId", c.clanId}}), (Json{{"status", 0}, {"error", c.error}}))
            << c.device << " " << c.clanId;
    }
    // The same applicant was refused twice above for bad ids, which doesn't stand in the way of a
    // valid application.
    ASSERT_EQ(Post("applicant", "/player/addClanRequest", {{"clanId", std::to_string(clan)}}).value("status", -1), 1);
    const Json room = Post("commander", "/chat/getClanMessages");
    // Exactly one request shows that the refused applications left no record with the clan.
    ASSERT_EQ(room["requests"].size(), 1u) << room.dump();
    EXPECT_EQ(room["requests"][0]["id"], server->PlayerOf("applicant"));
    // While the application is pending, ClanInfo is sent as an empty object and not left out.
    EXPECT_EQ(Post("applicant", "/player/save", {{"data", "{}"}, {"timestamp", "1"}, {"lastTimestamp", "0"}})["profileChanges"]["ClanInfo"],
              Json::object())
        << "not a member before the approval";

    // An approval names the request's own id, taken from the commander's clan messages, and not
    // the applicant's player id.
    const Json approved = Post("commander", "/player/approveClanRequest", {{"requestId", std::to_string(room["requests"][0]["requestId"].get<std::int64_t>())}});
    ASSERT_EQ(approved.value("status", -1), 1) << approved.dump();
    // The last stamp of 1 is the one the applicant's previous save stored, so this save is up to
    // date and the clan still arrives with its answer.
    const Json info = Post("applicant", "/player/save", {{"data", "{}"}, {"timestamp", "2"}, {"lastTimestamp", "1"}})["profileChanges"]["ClanInfo"];
    EXPECT_EQ(info["id"], clan);
    EXPECT_EQ(info["name"], "Red Wolves");
    EXPECT_EQ(info["rank"], "Fighter");
    // The commander and the new member make two.
    EXPECT_EQ(info["membersCount"], 2);
    EXPECT_EQ(Post("applicant", "/options/load")["profileChanges"]["ClanInfo"]["id"], clan);
}

TEST_F(ProgressionRoutes, AFullClanTakesNoApplication) {
    // The clan is made before Start brings the server up with the new limit, and its id is still
    // valid afterwards.
    const std::int64_t clan = server->SetClan(server->PlayerOf("commander"), "Full", true);
    Start([](devserver::Options& options) { options.optionsPatch = {{"GameData", {{"maxClanMembers", 1}}}}; });
    // The same 1,500 experience was enough for an application in the test above, so the refusal
    // comes from the limit: the commander already fills the single place.
    server->SeedProfile("applicant", 0, 0, 1500);
    EXPECT_EQ(Post("applicant", "/player/addClanRequest", {{"clanId", std::to_string(clan)}}), (Json{{"status", 0}, {"error", 5004}}));
}

}  // namespace
