// The devserver's account paths over signed posts: a nickname is checked and, once a player has
// one, its change costs the options' price in gold or is refused without changing anything; rating
// the game marks it rated and pays once; the card of any stored player is the store's, with the
// time of his latest request.
#include "tools/devserver/account_routes.h"

#include <gtest/gtest.h>

#include "tests/devserver/route_server.h"
#include "tools/devserver/dev_clock.h"

namespace {

using Json = nlohmann::ordered_json;
using AccountRoutes = devserver_test::RouteServer;

TEST_F(AccountRoutes, ANicknameIsCheckedAndItsChangeCostsThePrice) {
    // 60 gold covers one change at 50 and leaves 10, too little for a second.
    server->SeedProfile("me", 0, 60);
    struct Case {
        const char* nick;
        int error;
    };
    // Empty, fifteen characters long, angle-bracket markup, two forms of colour code and a control
    // character: each is refused with the same error.
    const Case refused[] = {
        {"", 1001}, {"Fifteen_Letters", 1001}, {"<b>Bold</b>", 1001}, {"^CFF0000FFRed", 1001}, {"[ff0000]Red", 1001},
        {"Tab\tName", 1001},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(Post("me", "/player/changeNickName", {{"nick", c.nick}}), (Json{{"status", 0}, {"error", c.error}})) << c.nick;
    }
    // The name has 14 characters but 25 bytes in UTF-8, so the length limit has to count
    // characters. It still goes through as the free first name, which shows that the refused
    // attempts above stored nothing.
    const Json first = Post("me", "/player/changeNickName", {{"nick", "Ёжик в тумане!"}});
    ASSERT_EQ(first.value("status", -1), 1) << "fourteen letters beyond ASCII, and the first name is free: " << first.dump();
    EXPECT_EQ(server->StoredMoney("me").gold, 60);
    const Json changed = Post("me", "/player/changeNickName", {{"nick", "Second"}});
    ASSERT_EQ(changed.value("status", -1), 1) << changed.dump();
    EXPECT_EQ(changed["profileChanges"]["Gold"], 10) << "the options' 50 gold";
    EXPECT_EQ(changed["profileChanges"]["NickName"], "Second");
    // With 10 gold left the price of 50 cannot be met. The whole answer is compared, so a refusal
    // may not carry any profile changes.
    EXPECT_EQ(Post("me", "/player/changeNickName", {{"nick", "Third"}}), (Json{{"status", 0}, {"error", 3000}}));
    EXPECT_EQ(server->StoredData("me")["NickName"], "Second") << "a refusal changes nothing";
    EXPECT_EQ(server->StoredMoney("me").gold, 10);
}

TEST_F(AccountRoutes, RatingTheGameMarksItRatedAndPaysOnce) {
    // Read beforehand so that the checks depend on the 3000 added and not on what a new player
    // starts with.
    const std::int64_t silver = server->StoredMoney("me").silver;
    const Json rated = Post("me", "/player/rateGame");
    ASSERT_EQ(rated.value("status", -1), 1) << rated.dump();
    EXPECT_EQ(rated["profileChanges"]["IsGameRated"], true);
    EXPECT_EQ(rated["profileChanges"]["RatedForBonus"], true);
    EXPECT_EQ(rated["profileChanges"]["Silver"], silver + 3000);
    const Json again = Post("me", "/player/rateGame");
    // A repeat succeeds but answers with the flag alone; comparing the whole object catches a
    // Silver entry sent a second time.
    EXPECT_EQ(again["profileChanges"], (Json{{"IsGameRated", true}}));
    EXPECT_EQ(server->StoredMoney("me").silver, silver + 3000);
    EXPECT_EQ(server->StoredData("me")["IsGameRated"], true);
    // Cancelling is accepted and leaves no mark. Another player is used because "me" is already
    // rated.
    EXPECT_EQ(Post("other", "/player/rateGameCancel").value("status", -1), 1);
    EXPECT_FALSE(server->StoredData("other").contains("IsGameRated"));
}

TEST_F(AccountRoutes, TheCardOfAnyStoredPlayerIsTheStoresAndAnUnknownOneIsRefused) {
    server->SeedProfile("other", 0, 0, 1500);
    Post("other", "/player/changeNickName", {{"nick", "Other"}});
    // The statistics are a JSON string inside the JSON string of `data`, so they are parsed twice
    // on the way to the card. Their keys come back with a small first letter: BattlesCount is read
    // as battlesCount.
    ASSERT_EQ(Post("other", "/player/save",
                   {{"data", Json{{"OverallBattleStatisticsJson", R"({"BattlesCount": 4, "TotalShoots": 30, "TotalDeaths": 2})"}}.dump()},
                    {"timestamp", "1"},
                    {"lastTimestamp", "0"}})
                  .value("status", -1),
              1);
    const std::int64_t clan = server->SetClan(server->PlayerOf("other"), "Red Wolves", false);
    const std::string id = std::to_string(server->PlayerOf("other"));
    const Json card = Post("me", "/player/info", {{"playerId", id}});
    ASSERT_EQ(card.value("status", -1), 1) << card.dump();
    const Json& player = card["player"];
    EXPECT_EQ(player["id"], server->PlayerOf("other"));
    EXPECT_EQ(player["nickName"], "Other");
    EXPECT_EQ(player["experience"], 1500);
    EXPECT_EQ(player["tanks"], Json::array({"1"}));
    EXPECT_EQ(player["battleStats"], (Json{{"battlesCount", 4}, {"totalShoots", 30}, {"totalDeaths", 2}}));
    EXPECT_EQ(player["clan"]["id"], clan);
    // Active at his latest request: an hour on, that is when he was last seen.
    const auto seen = static_cast<std::int64_t>(devserver::Now());
    // The clock is read after the other player's last request, so two seconds of slack cover the
    // time between them.
    EXPECT_NEAR(player["lastActiveTime"].get<double>(), static_cast<double>(seen), 2.0);
    Advance(3600);
    // It is "me" who asks for the card, and asking must not count as activity of the player shown.
    // The time stays at `seen` although the clock is 3600 seconds further on.
    EXPECT_NEAR(Post("me", "/player/info", {{"playerId", id}})["player"]["lastActiveTime"].get<double>(), static_cast<double>(seen), 2.0);
    // An id nobody has, an empty one, digits followed by letters and a negative number share one
    // refusal, so malformed input needs no separate handling by the client.
    for (const char* unknown : {"999999", "", "12abc", "-1"}) {
        EXPECT_EQ(Post("me", "/player/info", {{"playerId", unknown}}), (Json{{"status", 0}, {"error", 1000}})) << unknown;
    }
}

}  // namespace
