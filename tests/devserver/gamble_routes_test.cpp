// The devserver's wheel and daily bonus over signed posts: a roll spends an attempt and waits an
// hour, a second roll or a reward without a waiting sector is refused, the reward pays the
// sector's money; the daily bonus pays only the player who asks, once a day, and its calendar turns
// with the UTC day.
#include "tools/devserver/gamble_routes.h"

#include <gtest/gtest.h>

#include "tests/devserver/route_server.h"
#include "tests/devserver/signed_post.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_clock.h"
#include "tools/devserver/dev_server.h"

namespace {

using devserver_test::Fields;
using Json = nlohmann::ordered_json;

// One server and one player per test. The player's device is not made up here but handed out by
// the server in the answer to the first load, and later posts then carry it.
class GambleRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::Options options;
        options.dataDir = folder / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kKey;
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // The device is still empty at this point, so Post leaves the field out and the server
        // treats the request as that of a new client.
        device = Post("/options/load", {}).value("device", "");
        ASSERT_FALSE(device.empty());
    }
    Json Post(const std::string& path, Fields fields) {
        // Once the device is known it goes into every post. The check keeps an empty device field
        // out of the first request.
        if (!device.empty()) fields.emplace_back("device", device);
        return devserver_test::PostSigned(server->url() + path, kKey, fields);
    }

    static constexpr const char* kKey = "gamble-key";
    kr_test::TempDir folder;
    std::unique_ptr<devserver::DevServer> server;
    std::string device;
};

TEST_F(GambleRoutes, ARollSpendsAnAttemptAndTheRewardPaysTheSector) {
    EXPECT_EQ(Post("/gamble/wheel/reward", {}).value("status", -1), 0) << "nothing waits yet";
    const Json rolled = Post("/gamble/wheel/roll", {});
    ASSERT_EQ(rolled.value("status", -1), 1) << rolled.dump();
    const Json wheel = rolled["profileChanges"]["WheelOfFortune"];
    // One attempt is spent and 2 are left, so a new player starts with 3.
    EXPECT_EQ(wheel["attempts"], 2);
    const std::int64_t sector = wheel["sector"].get<std::int64_t>();
    // Sectors count from 1; 0 means that no sector waits, which is the value the wheel goes back
    // to once the reward is taken.
    EXPECT_GE(sector, 1);
    // The timeout is told on a clock that runs 31,536,000 s, or 365 days, behind Unix time. At a
    // Unix time of 1,800,000,000 it has to be later than 1,768,464,000.
    EXPECT_GT(wheel["timeout"].get<std::int64_t>(), std::time(nullptr) - 31'536'000);
    // Attempts are left at this point, so the refusal does not come from having run out of them.
    EXPECT_EQ(Post("/gamble/wheel/roll", {}).value("status", -1), 0) << "a sector waits and the next roll is not due";

    // Read between the roll and the reward, so only the reward can account for a difference.
    const std::int64_t silver = server->StoredMoney(device).silver;
    const Json taken = Post("/gamble/wheel/reward", {});
    ASSERT_EQ(taken.value("status", -1), 1) << taken.dump();
    EXPECT_EQ(taken["profileChanges"]["WheelOfFortune"]["sector"], 0);
    // The test does not look up what the rolled sector pays, so it only requires that the silver
    // has not gone down.
    EXPECT_GE(server->StoredMoney(device).silver, silver);
    EXPECT_EQ(Post("/gamble/wheel/reward", {}).value("status", -1), 0) << "taken once";
}

TEST_F(GambleRoutes, TheDailyBonusGoesOnceToThePlayerWhoAsks) {
    const std::string id = std::to_string(server->PlayerOf(device));
    // Appending a digit makes a different number, as 12 becomes 121. The refusal must not use up
    // the day either, since the player's own request below still succeeds.
    EXPECT_EQ(Post("/player/getDailyBattleBonus", {{"playerId", id + "1"}}).value("status", -1), 0);
    const std::int64_t silver = server->StoredMoney(device).silver;
    const Json taken = Post("/player/getDailyBattleBonus", {{"playerId", id}});
    ASSERT_EQ(taken.value("status", -1), 1) << taken.dump();
    // After the take the calendar already points to the next day, 2, but that day is not available
    // yet.
    EXPECT_EQ(taken["profileChanges"]["DailyBattleBonus"]["day"], 2);
    EXPECT_EQ(taken["profileChanges"]["DailyBattleBonus"]["isAvailable"], false);
    // The first day's bonus is 1,000 silver. Comparing with the stored amount proves that it was
    // credited and not just announced.
    EXPECT_EQ(server->StoredMoney(device).silver, silver + 1000);
    EXPECT_EQ(Post("/player/getDailyBattleBonus", {{"playerId", id}}).value("status", -1), 0);
}

// The start answer tells the client its calendar; the next day's bonus waits a day after a take, and
// a day without one starts the calendar over.
TEST_F(GambleRoutes, TheCalendarTurnsEachDayAndStartsOverAfterADayLeftOut) {
    const std::string id = std::to_string(server->PlayerOf(device));
    EXPECT_EQ(Post("/options/load", {})["profileChanges"]["DailyBattleBonus"],
              (Json{{"day", 1}, {"missed", 0}, {"isAvailable", true}}));
    ASSERT_EQ(Post("/player/getDailyBattleBonus", {{"playerId", id}}).value("status", -1), 1);
    EXPECT_EQ(Post("/options/load", {})["profileChanges"]["DailyBattleBonus"]["isAvailable"], false);

    // The clock is shared by the whole test program, so it must be wound back even when a failed
    // assertion leaves the test early. The destructor does that for the sum of all the moves made.
    struct ClockMove {
        ~ClockMove() { devserver::AdvanceClock(-moved); }
        double moved = 0.0;
    } clock;
    // Moves the clock by whole days of 86,400 s and returns the calendar that a client would then
    // load. Both lines must use the same amount: after the moves of 1 and 2 days, 259,200 s are to
    // be taken back.
    const auto nextDay = [&](int days) {
        devserver::AdvanceClock(86'400.0 * days);
        clock.moved += 86'400.0 * days;
        return Post("/options/load", {})["profileChanges"]["DailyBattleBonus"];
    };
    EXPECT_EQ(nextDay(1), (Json{{"day", 2}, {"missed", 0}, {"isAvailable", true}}));
    const Json taken = Post("/player/getDailyBattleBonus", {{"playerId", id}});
    ASSERT_EQ(taken.value("status", -1), 1) << taken.dump();
    EXPECT_EQ(taken["profileChanges"]["DailyBattleBonus"]["day"], 3);
    // The last take was on the second day, and moving two days on leaves one whole day without a
    // take. The calendar is back at day 1, with a missed count of 0.
    EXPECT_EQ(nextDay(2), (Json{{"day", 1}, {"missed", 0}, {"isAvailable", true}}));
}

using GambleRewards = devserver_test::RouteServer;

// Every kind of wheel and daily bonus reward reaches the profile; one that cannot be delivered is
// refused and nothing is used up.
TEST_F(GambleRewards, EveryKindOfRewardIsGrantedAndAnUndeliverableOneStaysWaiting) {
    // One reward and what should become of it. The key is null for the rewards that are refused,
    // and the loop uses it only after it has dealt with those.
    struct Case {
        const char* name;
        Json reward;
        const char* key;  // the profile changes member that must hold it
        bool granted;
    };
    // The type is given as a name in some rows and as a number in the decal's, so both spellings
    // are covered. The unknown consumable has a known type but an id that cannot be delivered.
    const Case cases[] = {
        {"consumables", {{"type", "consumable"}, {"consumable", {{"id", 2}, {"amount", 2}}}}, "Consumables", true},
        {"a super weapon's hours", {{"type", "consumable"}, {"consumable", {{"id", 5}, {"amount", 1.5}}}}, "Consumables", true},
        {"a camouflage", {{"type", "Cam"}, {"camouflage", {{"id", 7}, {"lifetime", 86400}}}}, "Tanks", true},
        {"a decal", {{"type", 3}, {"decal", {{"id", 4}, {"lifetime", 86400}}}}, "Tanks", true},
        {"an unknown consumable", {{"type", "consumable"}, {"consumable", {{"id", 99}, {"amount", 1}}}}, nullptr, false},
        {"VIP time", {{"type", "vip"}}, nullptr, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json sector = c.reward;
        // The same reward becomes the wheel's only sector and the calendar's only day. The roll
        // therefore has just one possible result, and no random choice affects the test.
        sector["sector"] = 1;
        Json day = c.reward;
        day["day"] = 1;
        // Every case gets a new numbered data folder, so "me" is a new player each time with no
        // holdings, no waiting sector and no bonus taken.
        Start([&](devserver::Options& options) {
            options.dataDir = folder.Path() / std::to_string(index++);
            options.optionsPatch = {{"WheelOfFortune", {{"sectors", Json::array({sector})}}},
                                    {"DailyBattleBonus", {{"days", Json::array({day})}}}};
        });
        // The roll succeeds even for a reward that cannot be delivered; the refusal comes only
        // when the reward is asked for.
        ASSERT_EQ(Post("me", "/gamble/wheel/roll").value("status", -1), 1);
        const Json taken = Post("me", "/gamble/wheel/reward");
        const std::string id = std::to_string(server->PlayerOf("me"));
        const Json bonus = Post("me", "/player/getDailyBattleBonus", {{"playerId", id}});
        if (!c.granted) {
            EXPECT_EQ(taken.value("status", -1), 0);
            // The sector number is still set, so a refused reward is not silently lost.
            EXPECT_EQ(server->StoredData("me")["WheelOfFortune"]["sector"], 1) << "still waiting";
            EXPECT_EQ(bonus.value("status", -1), 0);
            // Nothing about the bonus has been stored, which means that the day has not been
            // marked as taken.
            EXPECT_FALSE(server->StoredData("me").contains("DailyBattleBonus")) << "still available";
            continue;
        }
        ASSERT_EQ(taken.value("status", -1), 1) << taken.dump();
        ASSERT_EQ(bonus.value("status", -1), 1) << bonus.dump();
        EXPECT_TRUE(taken["profileChanges"].contains(c.key)) << taken.dump();
        EXPECT_TRUE(bonus["profileChanges"].contains(c.key)) << bonus.dump();
        const Json stored = server->StoredData("me");
        if (std::string(c.key) == "Consumables") {
            const Json& held = stored["Consumables"][std::to_string(c.reward["consumable"]["id"].get<int>())];
            // Consumable 2 is granted twice with 2 each, which makes 4. The super weapon's amount
            // of 1.5 is not simply added up: two grants leave a count of 2, not 3.
            EXPECT_EQ(held["count"], c.reward["consumable"]["amount"] == 2 ? 4 : 2) << "the wheel's and the day's";
        } else {
            // Only the camouflage and the decal get this far, so the name of the case is enough to
            // choose between the two lists.
            const char* owned = std::string(c.name) == "a camouflage" ? "ownedCamouflages" : "ownedDecals";
            const Json& holdings = stored["Tanks"]["1"][owned];
            // Both grants go to tank 1 and end up in a single entry: the second one extends the
            // first and does not add a duplicate.
            ASSERT_EQ(holdings.size(), 1u) << holdings.dump();
            // Stored times run 31,536,000 s behind Unix time, so the same shift is applied before
            // comparing. Now() follows the devserver's own clock.
            const double clock = devserver::Now() - 31536000.0;
            // Two lifetimes of 86,400 s put the end 172,800 s ahead. The tolerance of 5 s covers
            // the time that passes between the grants and this check.
            EXPECT_NEAR(holdings[0]["deathTime"].get<double>(), clock + 2 * 86400.0, 5.0) << "the day's adds to the wheel's";
        }
    }
}

}  // namespace
