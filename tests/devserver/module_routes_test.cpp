// The devserver's module upgrades against the served options: the next level's silver price and
// its delivery time, the gold of a delivery finished early, deliveries completed on the server's
// clock when the profile is read, a watched delivery video, and the refusals that change nothing.
#include "tools/devserver/module_routes.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/devserver/signed_post.h"
#include "tests/devserver/stored_player.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_clock.h"
#include "tools/devserver/dev_server.h"
#include "tools/devserver/store.h"

namespace {

using devserver_test::Fields;
using Json = nlohmann::ordered_json;

// The server is started with this key and the tests sign their posts with it, so the two must stay
// equal.
constexpr const char* kModuleKey = "module-key";
constexpr const char* kModuleDevice = "module-device";

// A devserver whose player owns vehicle 1 (every module at most level 5) with armour at level 4
// and the engine at the top, 50,000 silver and 100 gold.
class ModuleRoutesTest : public ::testing::Test {
protected:
    // SetUp writes the player straight into the store and only then starts the server on the same
    // folder. A failed ASSERT here keeps the test body from running, while TearDown still runs.
    void SetUp() override {
        {
            // The inner block ends the transaction and closes this store before the server opens
            // the same folder.
            devserver::Store store(folder / "devserver");
            devserver::StoreTransaction transaction = store.Begin();
            // The other modules keep the levels a new vehicle gets. Cannon and Tracks start at 0
            // there, which is why one delivery brings them to 1 in the tests below.
            Json levels = devserver::ModuleRoutes::NewModuleLevels();
            levels["Armor"] = 4;
            levels["Engine"] = 5;
            const Json data = {{"Silver", 50000}, {"Gold", 100}, {"CurrentTank", 1},
                               {"Tanks", {{"1", {{"tankId", 1}, {"moduleLevels", levels}}}}}};
            ASSERT_TRUE(transaction.players().Import(kModuleDevice, 42, "token", {{"data", data}, {"timestamp", 1}}));
            transaction.Commit();
        }
        devserver::Options options;
        options.dataDir = folder / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kModuleKey;
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // The devserver's clock is the process's: what a test moved on is moved back for the next.
    void TearDown() override { devserver::AdvanceClock(-m_advanced); }
    // The moves are summed, so a test may call this several times and TearDown still takes back
    // the whole distance.
    void Advance(double seconds) {
        devserver::AdvanceClock(seconds);
        m_advanced += seconds;
    }

    // The fields are taken by value because the device is added to them here; callers leave it
    // out.
    Json Post(const std::string& path, Fields fields) {
        fields.emplace_back("device", kModuleDevice);
        return devserver_test::PostSignedAsPlayer(*server, path, kModuleKey, fields);
    }
    devserver_test::StoredPlayer Stored() const { return devserver_test::ReadStoredPlayer(folder / "devserver", kModuleDevice); }
    // As the server reads it.
    Json Vehicle1() const { return server->StoredData(kModuleDevice)["Tanks"]["1"]; }
    // Delivery times in a profile are on a clock that runs a fixed offset behind the devserver's
    // own, so they are compared with this value and not with Now().
    double GameClock() const { return devserver::Now() - 31536000.0; }

    // Members are destroyed in reverse order, so the server goes before the folder it works in.
    kr_test::TempDir folder;
    std::unique_ptr<devserver::DevServer> server;
    double m_advanced = 0.0;
};

TEST_F(ModuleRoutesTest, ALevelIsBoughtForSilverAndDeliveredAfterItsInventionTime) {
    const Json bought = Post("/shop/buyModule", {{"tankId", "1"}, {"module", "Cannon"}});
    ASSERT_EQ(bought.value("status", 0), 1) << bought.dump();
    // The first Cannon level costs 2,000 silver: 50,000 - 2,000 = 48,000.
    EXPECT_EQ(bought["profileChanges"]["Silver"], 48000);
    const Json& entry = bought["profileChanges"]["Tanks"]["1"];
    EXPECT_EQ(entry["awaitedModule"], "Cannon");
    // The clock keeps running between the purchase and this line, hence the tolerance of five
    // seconds around the 30 minutes.
    EXPECT_NEAR(entry["moduleReadyTime"].get<double>(), GameClock() + 30 * 60, 5.0);
    EXPECT_EQ(Stored().silver, 48000);

    const Json again = Post("/shop/buyModule", {{"tankId", "1"}, {"module", "Engine"}});
    EXPECT_EQ(again.value("error", 0), 1000) << "one delivery at a time";

    // One second past the 30 minutes makes the delivery due. No route is posted afterwards:
    // reading the profile is enough to complete it.
    Advance(30 * 60 + 1);
    const Json delivered = Vehicle1();
    EXPECT_EQ(delivered["moduleLevels"]["Cannon"], 1) << "the read profile has the due level";
    EXPECT_EQ(delivered["awaitedModule"], "None");
    // The silver was taken at the purchase, so the delivery leaves it alone.
    EXPECT_EQ(Stored().silver, 48000);
}

TEST_F(ModuleRoutesTest, ADeliveryFinishedEarlyCostsTheGoldOfTheRemainingMinutes) {
    ASSERT_EQ(Post("/shop/buyModule", {{"tankId", "1"}, {"module", "Cannon"}}).value("status", 0), 1);
    // Ten of the 30 minutes pass, which leaves 20 to be paid for.
    Advance(10 * 60);
    const Json delivered = Post("/shop/deliverModule", {{"tankId", "1"}});
    ASSERT_EQ(delivered.value("status", 0), 1) << delivered.dump();
    // 20 * 5/30 is 3.33, rounded up to 4, and 100 - 4 = 96. The rounding also absorbs the moments
    // the test itself takes: the price stays 4 until no more than 18 minutes remain.
    EXPECT_EQ(delivered["profileChanges"]["Gold"], 96) << "5/30 a minute for 20 minutes, rounded up";
    EXPECT_EQ(delivered["profileChanges"]["Tanks"]["1"]["moduleLevels"]["Cannon"], 1);
    EXPECT_EQ(Vehicle1()["awaitedModule"], "None");
    EXPECT_EQ(Post("/shop/deliverModule", {{"tankId", "1"}}).value("error", 0), 1000) << "nothing left to deliver";
}

TEST_F(ModuleRoutesTest, AWatchedDeliveryVideoCompletesThePendingDeliveryWithoutProfileChanges) {
    ASSERT_EQ(Post("/shop/buyModule", {{"tankId", "1"}, {"module", "Tracks"}}).value("status", 0), 1);
    const Json watched = Post("/ads/watching/finished", {{"screen", "delivery"}});
    EXPECT_EQ(watched.value("status", 0), 1);
    // The answer carries no changes, so the new level is looked up in the stored profile instead.
    EXPECT_FALSE(watched.contains("profileChanges"));
    EXPECT_EQ(Vehicle1()["moduleLevels"]["Tracks"], 1);
    EXPECT_EQ(Vehicle1()["awaitedModule"], "None");
    // A cancel that comes after the finish has no delivery left to act on: the level is neither
    // taken back nor raised again.
    Post("/ads/watching/canceled", {{"screen", "delivery"}});
    EXPECT_EQ(Vehicle1()["moduleLevels"]["Tracks"], 1);
}

TEST_F(ModuleRoutesTest, RefusalsChangeNeitherMoneyNorGarage) {
    // This copy is compared once after all the cases, so a change made by any one of them would
    // show at the end.
    const Json before = Vehicle1();
    // The cases share one player and run in order. The deliverModule case relies on the purchases
    // before it having been refused, since a started delivery would give it something to deliver.
    const struct {
        const char* path;
        Fields fields;
        int error;
    } cases[] = {
        {"/shop/buyModule", {{"tankId", "1"}, {"module", "Wings"}}, 1000},
        {"/shop/buyModule", {{"tankId", "2"}, {"module", "Cannon"}}, 1000},  // not owned
        {"/shop/buyModule", {{"tankId", "x"}, {"module", "Cannon"}}, 1000},
        {"/shop/buyModule", {{"tankId", "1"}}, 1000},
        {"/shop/deliverModule", {{"tankId", "1"}}, 1000},  // nothing awaited
        {"/shop/buyModule", {{"tankId", "1"}, {"module", "Engine"}}, 1000},  // at the top
        {"/shop/buyModule", {{"tankId", "1"}, {"module", "Armor"}}, 3000},   // level 5 costs 60,000
    };
    for (const auto& c : cases) {
        const Json answer = Post(c.path, c.fields);
        // The defaults are the opposite of what is expected: an answer without a status reads as
        // 1, and one without an error as 0, so both fail the check.
        EXPECT_EQ(answer.value("status", 1), 0) << c.path << " " << c.fields.front().second;
        EXPECT_EQ(answer.value("error", 0), c.error) << c.path << " " << c.fields.front().second;
    }
    EXPECT_EQ(Stored().silver, 50000);
    EXPECT_EQ(Vehicle1(), before);
}

}  // namespace
