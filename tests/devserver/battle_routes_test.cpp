/*
 * Drives a running DevServer through signed posts to check what a battle credits, whose report is
 * accepted and what outlives a restart. The fixture keeps one temp folder while server objects
 * come and go on it. A test opens a battle with Start, sends its kills and end with Report, and
 * reads the silver back from the stored player, so an answer that promises an award without
 * storing it fails too.
 */
#include "tools/devserver/battle_routes.h"

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/devserver/signed_post.h"
#include "tests/devserver/stored_player.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"
#include "tools/devserver/player_table.h"

namespace {

using devserver_test::Fields;
using Json = nlohmann::ordered_json;

constexpr const char* kBattleKey = "battle-key";

// A devserver on a kept data folder that can be restarted, and the battle requests of its players.
class BattleReports : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }

    // Makes the first server as well as later ones. Folder and key stay the same, so what one
    // server stored is what the next one finds.
    void Restart() {
        // The old server has to be gone before the new one is built: assigning over it would
        // construct the second while the first still held the data folder.
        server.reset();
        devserver::Options options;
        options.dataDir = folder / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kBattleKey;
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    Json Post(const std::string& path, Fields fields) {
        return devserver_test::PostSignedAsPlayer(*server, path, kBattleKey, fields);
    }

    std::int64_t Start(const std::string& device) {
        const Json answer = Post("/battle/start", {{"device", device}, {"json", R"({"mapId": 1})"}});
        // An answer without a battle id turns into -1, which the callers' checks for a positive id
        // catch.
        return answer.value("battleId", std::int64_t{-1});
    }

    // A report of `kills` kills and the battle's end.
    Json Report(const std::string& device, std::int64_t battle, int kills) {
        Fields fields = {{"device", device}, {"battleId", std::to_string(battle)}};
        // The field name repeats for each event, which works because Fields is a list of pairs and
        // not a map. The end goes in last, after the kills it has to count.
        for (int i = 0; i < kills; ++i)
            fields.emplace_back("events[]", Json{{"path", "/battle/kill"}, {"eventId", i}}.dump());
        fields.emplace_back("events[]", R"({"path": "/battle/end", "place": 1, "isProperBattleEnd": 1})");
        return Post("/battle/events", fields);
    }

    // Reads the data folder directly and does not ask the server.
    std::int64_t Silver(const std::string& device) const {
        return devserver_test::ReadStoredPlayer(folder / "devserver", device).silver;
    }

    // Declared before the server, so it is destroyed after it and the folder outlives the server's
    // last use of it.
    kr_test::TempDir folder;
    std::unique_ptr<devserver::DevServer> server;
};

// Compared with the whole answer, so a refusal that also carried profile changes or stats would
// fail.
const Json kRefused = {{"status", 0}, {"error", 1000}};

TEST_F(BattleReports, TheEndOfABattleCreditsItsAwardOnceAndASecondReportIsRefused) {
    const std::int64_t battle = Start("d1");
    ASSERT_GT(battle, 0);
    const Json first = Report("d1", battle, 2);
    EXPECT_EQ(first["status"], 1) << first.dump();
    // Two kills at 1,000 silver each and 500 for the end give 2,500.
    EXPECT_EQ(first["profileChanges"],
              (Json{{"Silver", devserver::PlayerTable::kStartSilver + 2500}, {"Experience", 250}}));
    EXPECT_EQ(Report("d1", battle, 2), kRefused);
    EXPECT_EQ(Silver("d1"), devserver::PlayerTable::kStartSilver + 2500);
}

TEST_F(BattleReports, AReportOfABattleTheReporterHasNotOpenIsRefusedAndCreditsNothing) {
    const std::int64_t mine = Start("d1");
    const std::int64_t ended = Start("d2");
    ASSERT_EQ(Report("d2", ended, 0)["status"], 1);
    // Taken after d2's own battle has paid for its end, so that award is part of the baseline and
    // only a wrongly credited report can move it.
    const std::int64_t otherSilver = Silver("d2");
    struct Case {
        const char* name;
        std::int64_t battle;
    };
    // The three kills sent with each report would be worth silver, so a credit given by mistake
    // shows in the balance.
    for (const Case& refused : {Case{"unknown", mine + 100}, Case{"another player's", mine}, Case{"ended", ended}}) {
        EXPECT_EQ(Report("d2", refused.battle, 3), kRefused) << refused.name;
    }
    EXPECT_EQ(Silver("d2"), otherSilver);
    EXPECT_EQ(Silver("d1"), devserver::PlayerTable::kStartSilver);
    // The battle the other player reported is still open to its own player.
    EXPECT_EQ(Report("d1", mine, 0)["status"], 1);
}

TEST_F(BattleReports, ARestartKeepsPlayersAndOpenBattlesAndItsBattleIdsGoOn) {
    const Json before = Post("/options/load", {{"device", "d1"}});
    ASSERT_TRUE(before.contains("token")) << before.dump();
    const std::int64_t battle = Start("d1");
    // A batch without an end leaves the battle open and is answered with the bare status: no award
    // and no stats yet.
    ASSERT_EQ(
        Post("/battle/events",
             {{"device", "d1"}, {"battleId", std::to_string(battle)}, {"events[]", R"({"path": "/battle/kill"})"}}),
        Json::object({{"status", 1}}));
    Restart();
    const Json after = Post("/options/load", {{"device", "d1"}});
    EXPECT_EQ(after["playerId"], before["playerId"]);
    EXPECT_EQ(after["token"], before["token"]);
    // The kill reported before the restart counts in the award.
    EXPECT_EQ(Report("d1", battle, 0)["stats"]["frags"], 1);
    // The id counter carries on from the stored one, so a new battle cannot take the id of one
    // from before the restart.
    EXPECT_GT(Start("d1"), battle);
}

// In a free-for-all battle a bot spares its own country's vehicles: the names the start hands out
// are of nine countries, none of them the players' own (the devserver places its players in GB).
TEST_F(BattleReports, TheStartNamesABotForEveryPlaceEachOfAnotherCountry) {
    const Json answer = Post("/battle/start", {{"device", "d1"}, {"json", R"({"mapId": 1})"}});
    const Json& names = answer["bots"]["names"];
    ASSERT_TRUE(names.is_array()) << answer.dump();
    EXPECT_EQ(names.size(), 9u);
    std::set<std::string> countries;
    for (const Json& name : names) {
        EXPECT_FALSE(name.value("name", std::string()).empty()) << name.dump();
        countries.insert(name.value("countryCode", std::string()));
    }
    // The set drops duplicates, so equal sizes mean that no country occurs twice. A missing code
    // is read as an empty string, which the next check rejects.
    EXPECT_EQ(countries.size(), names.size());
    for (const char* shared : {"", "xx", "XX", "GB", "gb"}) EXPECT_FALSE(countries.contains(shared)) << shared;
}

}  // namespace
