// The devserver against a player who holds the signing key or a careless one: a save that names
// what the server decides, a battle report beyond one battle, replays and extended bodies, deep or
// malformed text, idle connections. Each is refused or bounded, and credits nothing.
#include <gtest/gtest.h>

#include "tests/devserver/route_server.h"
#include "tools/devserver/battle_routes.h"

namespace {

using Json = nlohmann::ordered_json;
using devserver_test::Fields;
using HostileRequests = devserver_test::RouteServer;

TEST_F(HostileRequests, ASaveNamingWhatTheServerDecidesChangesNoneOfIt) {
    Post("me", "/options/load");
    const Json before = server->StoredData("me");
    const Json forged = {
        {"Fuel", 7},
        {"Tanks", {{"1", before["Tanks"]["1"]}, {"9", {{"tankId", 9}, {"moduleLevels", {9, 9, 9, 9}}}}}},
        {"CurrentTank", 9},
        {"DailyTasks", {{"tasks", Json::array({{{"action", "Play"}, {"amount", 1}, {"progress", 1}, {"rewardType", "Gold"},
                                                 {"reward", 1000000}, {"isRewardReceived", false}}})}}},
        {"DailyBattleBonus", {{"day", 1}, {"missed", 0}, {"isAvailable", true}}},
        {"League", 3},
        {"LastLevelUpAward", 0},
        {"NickName", "Forged"}};
    const Json saved = Post("me", "/player/save", {{"data", forged.dump()}, {"timestamp", "5"}, {"lastTimestamp", "0"}});
    ASSERT_EQ(saved.value("status", -1), 1) << saved.dump();
    const Json after = server->StoredData("me");
    EXPECT_EQ(after["Fuel"], 7) << "the client's own member is kept";
    for (const char* key : {"Tanks", "CurrentTank", "DailyBattleBonus", "League", "LastLevelUpAward", "NickName"})
        EXPECT_EQ(after.value(key, Json()), before.value(key, Json())) << key;

    const devserver::PlayerTable::Money money = server->StoredMoney("me");
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward", {{"slot", "0"}}).value("status", -1), 0) << "no battle played";
    EXPECT_EQ(Post("me", "/shop/installTank", {{"tankId", "9"}}).value("status", -1), 0) << "never bought";
    const std::string id = std::to_string(server->PlayerOf("me"));
    Post("me", "/player/getDailyBattleBonus", {{"playerId", id}});
    EXPECT_EQ(Post("me", "/player/getDailyBattleBonus", {{"playerId", id}}).value("status", -1), 0) << "once a day";
    const devserver::PlayerTable::Money left = server->StoredMoney("me");
    EXPECT_LE(left.gold - money.gold, 10) << "at most the day's bonus";
    EXPECT_EQ(server->StoredData("me")["CurrentTank"], 1);
}

}  // namespace
