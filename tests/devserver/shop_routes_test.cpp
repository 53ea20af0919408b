// The devserver's shop against the served options: prices with group prices and discount offers,
// the money taken in the store, rentals installed, and the refusals that change nothing.
#include "tools/devserver/shop_routes.h"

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

constexpr const char* kShopKey = "shop-key";
constexpr const char* kDevice = "shop-device";

// A devserver whose player `kDevice` owns vehicle 2 (group 1 in the options) and has 50,000 silver
// and 400 gold.
class ShopRoutesTest : public ::testing::Test {
protected:
    // The store is filled directly, before any server runs. The inner block ends the transaction
    // and closes the store, so the devserver below opens the folder with the player already
    // committed and nothing else holding it.
    void SetUp() override {
        {
            devserver::Store store(folder / "devserver");
            devserver::StoreTransaction transaction = store.Begin();
            const Json data = {{"Silver", 50000}, {"Gold", 400}, {"CurrentTank", 1},
                               {"Tanks", {{"1", {{"tankId", 1}}}, {"2", {{"tankId", 2}}}}}};
            ASSERT_TRUE(transaction.players().Import(kDevice, 42, "token", {{"data", data}, {"timestamp", 1}}));
            transaction.Commit();
        }
        devserver::Options options;
        options.dataDir = folder / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kShopKey;
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // The device goes in last, so a case's own first field stays at the front. The fields are
    // taken by value and the caller's list is left as it was.
    Json Post(const std::string& path, Fields fields) {
        fields.emplace_back("device", kDevice);
        return devserver_test::PostSignedAsPlayer(*server, path, kShopKey, fields);
    }
    // Read from the database file while the server still runs: it shows what a post committed,
    // independently of what its answer claimed.
    devserver_test::StoredPlayer Stored() const { return devserver_test::ReadStoredPlayer(folder / "devserver", kDevice); }
    // One post with the error it must get. The fields may not be empty, because the failure
    // messages show the value of the first one.
    struct Refused {
        const char* path;
        Fields fields;
        int error;
    };
    // Each post is refused with its error.
    void ExpectRefused(const std::vector<Refused>& cases) {
        for (const Refused& c : cases) {
            const Json answer = Post(c.path, c.fields);
            // The fallbacks are the opposite of what is expected: an answer without a status
            // counts as 1 and one without an error as 0, so a missing member fails the check too.
            EXPECT_EQ(answer.value("status", 1), 0) << c.path << " " << c.fields.front().second;
            EXPECT_EQ(answer.value("error", 0), c.error) << c.path << " " << c.fields.front().second;
        }
    }

    kr_test::TempDir folder;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(ShopRoutesTest, AVehicleIsBoughtAtItsDiscountedPriceAndThenInstalled) {
    const Json bought = Post("/shop/buyTank", {{"tankId", "3"}});  // 40,000 less the offer's 30 %
    ASSERT_EQ(bought.value("status", 0), 1) << bought.dump();
    // 30 % of 40,000 is 12,000, so 28,000 is taken and 22,000 of the 50,000 silver is left, as the
    // stored row must show too.
    EXPECT_EQ(bought["profileChanges"]["Silver"], 50000 - 28000);
    EXPECT_TRUE(bought["profileChanges"]["Tanks"].contains("3"));
    EXPECT_EQ(Stored().silver, 22000);

    const Json installed = Post("/shop/installTank", {{"tankId", "3"}});
    // The player began with CurrentTank 1, so a 3 here can only come from the install.
    EXPECT_EQ(installed["profileChanges"]["CurrentTank"], 3);
    EXPECT_EQ(Stored().data["CurrentTank"], 3);
    EXPECT_EQ(Stored().data["Tanks"]["3"]["tankId"], 3);
}

TEST_F(ShopRoutesTest, ARentedCamouflageOrDecalIsPaidByTheVehiclesGroupAndWorn) {
    const Json camouflage = Post("/shop/buyCamouflage", {{"tankId", "2"}, {"camouflageId", "7"}});  // 5,000 less 40 %
    ASSERT_EQ(camouflage.value("status", 0), 1) << camouflage.dump();
    // The entry refers into `camouflage`, which therefore has to stay alive while the entry is
    // read.
    const Json& entry = camouflage["profileChanges"]["Tanks"]["2"];
    EXPECT_EQ(entry["camouflageId"], 7);
    ASSERT_EQ(entry["ownedCamouflages"].size(), 1u);
    EXPECT_EQ(entry["ownedCamouflages"][0]["lifetime"], 24.0);
    const Json decal = Post("/shop/buyDecal", {{"tankId", "2"}, {"decalId", "4"}});  // 3,000 less 15 %
    EXPECT_EQ(decal["profileChanges"]["Tanks"]["2"]["decalId"], 4);
    // The camouflage cost 5,000 - 2,000 = 3,000 and the decal 3,000 - 450 = 2,550, which leaves
    // 44,450.
    EXPECT_EQ(Stored().silver, 50000 - 3000 - 2550);

    // Buying camouflage 1 puts it on in place of 7, so the install that follows has a change to
    // make. It can go back to 7 because that rental from the first post is still held.
    EXPECT_EQ(Post("/shop/buyCamouflage", {{"tankId", "2"}, {"camouflageId", "1"}})["profileChanges"]["Tanks"]["2"]["camouflageId"], 1);
    const Json back = Post("/shop/installCamouflage", {{"tankId", "2"}, {"camouflageId", "7"}});
    EXPECT_EQ(back["profileChanges"]["Tanks"]["2"]["camouflageId"], 7);
    EXPECT_EQ(Stored().data["Tanks"]["2"]["camouflageId"], 7);
}

TEST_F(ShopRoutesTest, RefusalsTakeNoMoneyAndChangeNoGarage) {
    // This rental makes the "still rented" case below possible. It is bought before the snapshot,
    // so its price is already missing from `before` and does not show up as a difference.
    Post("/shop/buyCamouflage", {{"tankId", "2"}, {"camouflageId", "7"}});
    const devserver_test::StoredPlayer before = Stored();
    // The last case differs in kind: vehicle 8 exists and is not owned, but costs more than the
    // 400 gold, which is answered with 3000 where the other refusals give 1000.
    ExpectRefused({
        {"/shop/buyTank", {{"tankId", "99"}}, 1000},                             // unknown
        {"/shop/buyTank", {{"tankId", "2"}}, 1000},                              // owned
        {"/shop/buyTank", {{"tankId", "x"}}, 1000},                              // no id
        {"/shop/installTank", {{"tankId", "5"}}, 1000},                          // not owned
        {"/shop/buyCamouflage", {{"tankId", "2"}, {"camouflageId", "7"}}, 1000},  // still rented
        {"/shop/buyCamouflage", {{"tankId", "5"}, {"camouflageId", "2"}}, 1000},  // vehicle not owned
        {"/shop/installDecal", {{"tankId", "2"}, {"decalId", "3"}}, 1000},        // never bought
        {"/shop/buyTank", {{"tankId", "8"}}, 3000},                              // short of gold
    });
    const devserver_test::StoredPlayer after = Stored();
    EXPECT_EQ(after.silver, before.silver);
    EXPECT_EQ(after.gold, before.gold);
    // Rentals and worn camouflages lie inside the vehicles' entries, so this one comparison covers
    // them along with the list of owned vehicles.
    EXPECT_EQ(after.data["Tanks"], before.data["Tanks"]);
}

TEST_F(ShopRoutesTest, APackAddsItsPiecesToTheHeldOnesAndAKitItsContentsAtTheOffersPrice) {
    const Json repair = Post("/shop/buyConsumable", {{"consumableId", "1"}});  // 20 gold for 5
    ASSERT_EQ(repair.value("status", 0), 1) << repair.dump();
    EXPECT_EQ(repair["profileChanges"]["Gold"], 380);
    EXPECT_EQ(repair["profileChanges"]["Consumables"]["1"]["count"], 5);
    EXPECT_TRUE(repair["profileChanges"].contains("Tanks"));
    // A second pack of the same consumable: 5 and 5 make 10, and the gold falls from 380 to 360,
    // which is what the kit below starts from.
    Post("/shop/buyConsumable", {{"consumableId", "1"}});
    EXPECT_EQ(Stored().data["Consumables"]["1"]["count"], 10);

    const Json kit = Post("/shop/buyKit", {{"kitId", "2"}});  // 99 gold less the offer's 35 %
    ASSERT_EQ(kit.value("status", 0), 1) << kit.dump();
    // 99 less 35 % is 64.35, charged as 64 whole gold, so 296 is left.
    EXPECT_EQ(kit["profileChanges"]["Gold"], 360 - 64);
    EXPECT_EQ(kit["profileChanges"]["Consumables"]["2"]["count"], 10);
    EXPECT_EQ(kit["profileChanges"]["Consumables"]["4"]["count"], 5);

    // Hours of a super weapon and money: 3 h of the missile, 50,000 silver.
    const Json large = Post("/shop/buyKit", {{"kitId", "3"}});
    ASSERT_EQ(large.value("status", 0), 1) << large.dump();
    // No silver was spent before this kit, so its 50,000 comes on top of the initial 50,000.
    EXPECT_EQ(large["profileChanges"]["Silver"], 100000);
    const Json& missile = large["profileChanges"]["Consumables"]["5"];
    EXPECT_EQ(missile["count"], 1);
    // The deathTime is on a game clock that runs a fixed number of seconds behind the devserver's
    // own, so the expected value is shifted in the same way.
    const double gameClock = devserver::Now() - 31536000.0;
    // Three hours are 10,800 s. The 60 s of tolerance cover the time between the purchase and the
    // reading of the clock here.
    EXPECT_NEAR(missile["deathTime"].get<double>(), gameClock + 3 * 3600.0, 60.0);
    // The kit's 199 gold comes off the 296 left by the previous one, which makes 97.
    EXPECT_EQ(Stored().gold, 296 - 199);
}

TEST_F(ShopRoutesTest, VipUnknownAndUnaffordableConsumablesAndKitsAreRefusedForNothing) {
    const devserver_test::StoredPlayer before = Stored();
    ExpectRefused({
        {"/shop/buyConsumable", {{"consumableId", "4"}}, 1000},   // VIP only
        {"/shop/buyConsumable", {{"consumableId", "99"}}, 1000},  // unknown
        {"/shop/buyConsumable", {{"consumableId", ""}}, 1000},    // no id
        {"/shop/buyKit", {{"kitId", "7"}}, 1000},                 // unknown
    });
    // Two kits cost 398 of the 400 gold and leave 2, so the third is the first that can't be paid.
    // Had one of the refusals above taken more than 2 gold, the second kit would already fail.
    for (int i = 0; i < 2; ++i) Post("/shop/buyKit", {{"kitId", "3"}});
    const Json shortOfGold = Post("/shop/buyKit", {{"kitId", "3"}});
    EXPECT_EQ(shortOfGold.value("error", 0), 3000);
    EXPECT_EQ(Stored().gold, before.gold - 2 * 199);
    // Each paid kit adds one to the count; a 3 would mean that the refused kit was handed over all
    // the same.
    EXPECT_EQ(Stored().data["Consumables"]["5"]["count"], 2);
}

}  // namespace
