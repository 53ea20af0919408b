// The devserver's awards over signed posts: the level-up award only for a level reached and once
// per level; the day's quest set, counted from the battles since it was issued and paid per done
// quest and for the whole set; the rewarded video that doubles the last battle's award once; the
// cross-promotion install that pays the offer's price once.
#include "tools/devserver/award_routes.h"

#include <gtest/gtest.h>

#include "tests/devserver/route_server.h"
#include "tools/devserver/dev_clock.h"

namespace {

using Json = nlohmann::ordered_json;
using AwardRoutes = devserver_test::RouteServer;

// Compared as a whole object, so a refusal that also carried profile changes would fail the test.
const Json kAwardRefused = {{"status", 0}, {"error", 1000}};

TEST_F(AwardRoutes, TheLevelUpAwardPaysAReachedLevelOnce) {
    EXPECT_EQ(Post("me", "/player/getLevelUpAward"), kAwardRefused) << "level 1 has no award to take";
    // Silver and gold start at 0, so the totals in the answer are the award itself: 2 * 700 = 1400
    // silver and 2 * 1.5 = 3 gold.
    server->SeedProfile("me", 0, 0, 500);  // level 2
    const Json paid = Post("me", "/player/getLevelUpAward");
    ASSERT_EQ(paid.value("status", -1), 1) << paid.dump();
    EXPECT_EQ(paid["profileChanges"]["LastLevelUpAward"], 2);
    EXPECT_EQ(paid["profileChanges"]["Silver"], 1400) << "the options' 700 silver a level";
    EXPECT_EQ(paid["profileChanges"]["Gold"], 3) << "1.5 gold a level, rounded up";
    EXPECT_EQ(Post("me", "/player/getLevelUpAward"), kAwardRefused) << "the same level twice";
    EXPECT_EQ(server->StoredMoney("me").silver, 1400);
}

TEST_F(AwardRoutes, TheDaysQuestsCountTheBattlesSinceTheyWereIssuedAndPayWhenDone) {
    // Loading the options issues the set, so this has to come before the battles: progress counts
    // from here.
    const Json tasks = Post("me", "/options/load")["profileChanges"]["DailyTasks"];
    ASSERT_TRUE(tasks.is_object()) << tasks.dump();
    ASSERT_EQ(tasks["tasks"].size(), 3u) << "the options' three a day";
    EXPECT_EQ(tasks["tasks"][0]["action"], "Play");
    EXPECT_EQ(tasks["tasks"][0]["progress"], 0);
    EXPECT_GT(tasks["expirationTime"].get<double>(), devserver::Now());
    EXPECT_EQ(tasks["value"], 10) << "the set's reward of the options";
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward", {{"slot", "0"}}), kAwardRefused) << "not done";

    // Each battle brings 2500 silver and 250 experience. The second quest therefore stops at 3000
    // of the 7500 silver earned, and the third stops at 500.
    Battle("me", 2);
    Battle("me", 2);
    Battle("me", 2);  // three battles, 7500 silver, 750 experience
    // The save carries no data; it is sent for the DailyTasks in its answer, which hold the new
    // counts.
    const Json counted = Post("me", "/player/save", {{"data", "{}"}, {"timestamp", "1"}, {"lastTimestamp", "0"}})["profileChanges"]["DailyTasks"];
    EXPECT_EQ(counted["tasks"][0]["progress"], 3);
    EXPECT_EQ(counted["tasks"][1]["progress"], 3000) << "capped at the amount";
    EXPECT_EQ(counted["tasks"][2]["progress"], 500);
    EXPECT_EQ(counted["expirationTime"], tasks["expirationTime"]) << "the same set";

    // Without a slot the request is for the whole set. The three quests are done by now but not
    // yet collected, and that is not enough.
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward"), kAwardRefused) << "the set pays once every quest is paid";
    const std::int64_t gold = server->StoredMoney("me").gold;
    const Json paid = Post("me", "/dailyTasks/receive/reward", {{"slot", "0"}});
    ASSERT_EQ(paid.value("status", -1), 1) << paid.dump();
    EXPECT_EQ(paid["profileChanges"]["Gold"], gold + 5);
    EXPECT_EQ(paid["profileChanges"]["DailyTasks"]["tasks"][0]["isRewardReceived"], true);
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward", {{"slot", "0"}}), kAwardRefused) << "paid once";
    for (const char* slot : {"1", "2"}) ASSERT_EQ(Post("me", "/dailyTasks/receive/reward", {{"slot", slot}}).value("status", -1), 1);
    // The gold is up by the first quest's 5 and the set's 10, so the quests in slots 1 and 2 pay
    // no gold.
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward")["profileChanges"]["Gold"], gold + 5 + 10);
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward"), kAwardRefused);
    // Slots run from 0 to 2; one past the end, a negative one and a non-number are refused alike.
    for (const char* slot : {"3", "-1", "x"}) EXPECT_EQ(Post("me", "/dailyTasks/receive/reward", {{"slot", slot}}), kAwardRefused) << slot;

    // Moves the clock one second past the expiry. The new set starts at 0 although the player's
    // earlier battles are still behind him, because it counts from its own issue.
    Advance(tasks["expirationTime"].get<double>() - devserver::Now() + 1.0);
    const Json next = Post("me", "/options/load")["profileChanges"]["DailyTasks"];
    EXPECT_GT(next["expirationTime"], tasks["expirationTime"]) << "a new day's set";
    EXPECT_EQ(next["tasks"][0]["progress"], 0);
    EXPECT_EQ(next["tasks"][0]["isRewardReceived"], false);
}

TEST_F(AwardRoutes, TheRewardedVideoAfterABattleDoublesItsAwardOnce) {
    EXPECT_EQ(Post("me", "/ads/watching/finished", {{"screen", "afterBattle"}}), kAwardRefused) << "no battle yet";
    Battle("me", 2);  // 2500 silver, 250 experience
    // Read after the battle, so it already contains the first 2500 silver and the video's share
    // can be checked alone.
    const devserver::PlayerTable::Money before = server->StoredMoney("me");
    const Json doubled = Post("me", "/ads/watching/finished", {{"screen", "afterBattle"}});
    ASSERT_EQ(doubled.value("status", -1), 1) << doubled.dump();
    // The answer gives new totals, not gains: experience is 250 + 250 = 500. Comparing the whole
    // object also rules out other changes.
    EXPECT_EQ(doubled["profileChanges"], (Json{{"Silver", before.silver + 2500}, {"Experience", 500}}));
    EXPECT_EQ(Post("me", "/ads/watching/finished", {{"screen", "afterBattle"}}), kAwardRefused) << "once a battle";
    // Cancelling after the award was doubled is still accepted, and the stored silver below shows
    // it neither pays nor takes back.
    EXPECT_EQ(Post("me", "/ads/watching/canceled", {{"screen", "afterBattle"}}).value("status", -1), 1);
    EXPECT_EQ(server->StoredMoney("me").silver, before.silver + 2500);
}

TEST_F(AwardRoutes, ACrossPromotionInstallPaysTheOffersPriceOnce) {
    // The order is click, then install. An install without a click is refused and must not pay.
    EXPECT_EQ(Post("me", "/kroval/offers/install/dunmire"), kAwardRefused) << "an install needs its click";
    const Json clicked = Post("me", "/kroval/offers/click/dunmire");
    EXPECT_EQ(clicked["profileChanges"]["KrovalOffers"]["dunmire"]["status"], "Clicked");
    const std::int64_t gold = server->StoredMoney("me").gold;
    const Json installed = Post("me", "/kroval/offers/install/dunmire");
    ASSERT_EQ(installed.value("status", -1), 1) << installed.dump();
    EXPECT_EQ(installed["profileChanges"]["KrovalOffers"]["dunmire"]["status"], "Installed");
    EXPECT_EQ(installed["profileChanges"]["Gold"], gold + 50) << "the offer's 50 gold";
    // A repeated install is answered without a Gold entry, unlike the plain refusal used for the
    // other awards.
    EXPECT_FALSE(Post("me", "/kroval/offers/install/dunmire")["profileChanges"].contains("Gold")) << "paid once";
    // A late click must not move the offer back to Clicked, or the next install could pay the 50
    // gold again.
    EXPECT_EQ(Post("me", "/kroval/offers/click/dunmire")["profileChanges"]["KrovalOffers"]["dunmire"]["status"], "Installed");
    EXPECT_EQ(server->StoredMoney("me").gold, gold + 50);
    EXPECT_EQ(server->StoredData("me")["KrovalOffers"]["dunmire"]["status"], "Installed");
    EXPECT_EQ(Post("me", "/kroval/offers/click/lokmara"), kAwardRefused) << "a disabled offer";
}

}  // namespace
