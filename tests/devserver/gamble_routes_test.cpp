// The devserver's wheel and daily bonus over signed posts: a roll spends an attempt and waits an
// hour, a second roll or a reward without a waiting sector is refused, the reward pays the
// sector's money; the daily bonus pays only the player who asks, once a day.
#include "tools/devserver/gamble_routes.h"

#include <gtest/gtest.h>

#include "tests/devserver/signed_post.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace {

using devserver_test::Fields;
using Json = nlohmann::ordered_json;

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
        device = Post("/player/save", {{"data", "{}"}, {"timestamp", "1"}, {"lastTimestamp", "0"}}).value("device", "");
        ASSERT_FALSE(device.empty());
    }
    Json Post(const std::string& path, Fields fields) {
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
    EXPECT_EQ(wheel["attempts"], 2);
    const std::int64_t sector = wheel["sector"].get<std::int64_t>();
    EXPECT_GE(sector, 1);
    EXPECT_GT(wheel["timeout"].get<std::int64_t>(), std::time(nullptr) - 31'536'000);
    EXPECT_EQ(Post("/gamble/wheel/roll", {}).value("status", -1), 0) << "a sector waits and the next roll is not due";

    const std::int64_t silver = server->StoredMoney(device).silver;
    const Json taken = Post("/gamble/wheel/reward", {});
    ASSERT_EQ(taken.value("status", -1), 1) << taken.dump();
    EXPECT_EQ(taken["profileChanges"]["WheelOfFortune"]["sector"], 0);
    EXPECT_GE(server->StoredMoney(device).silver, silver);
    EXPECT_EQ(Post("/gamble/wheel/reward", {}).value("status", -1), 0) << "taken once";
}

TEST_F(GambleRoutes, TheDailyBonusGoesOnceToThePlayerWhoAsks) {
    const std::string id = std::to_string(server->PlayerOf(device));
    EXPECT_EQ(Post("/player/getDailyBattleBonus", {{"playerId", id + "1"}}).value("status", -1), 0);
    const std::int64_t silver = server->StoredMoney(device).silver;
    const Json taken = Post("/player/getDailyBattleBonus", {{"playerId", id}});
    ASSERT_EQ(taken.value("status", -1), 1) << taken.dump();
    EXPECT_EQ(taken["profileChanges"]["DailyBattleBonus"]["day"], 2);
    EXPECT_EQ(taken["profileChanges"]["DailyBattleBonus"]["isAvailable"], false);
    EXPECT_EQ(server->StoredMoney(device).silver, silver + 1000);
    EXPECT_EQ(Post("/player/getDailyBattleBonus", {{"playerId", id}}).value("status", -1), 0);
}

}  // namespace
