/*
 * Checks the player table directly on a store, without a server: which keys a client's save may
 * write, when a save counts as behind, and how credits and raised experience add up. Each test
 * starts from a store holding one registered player. Save returns null when it takes the client's
 * data and the stored document when the client's last known stamp is older than the stored one.
 * The tests use that second answer to read back what was stored.
 */
#include "tools/devserver/player_table.h"

#include <gtest/gtest.h>

#include "tests/testing/temp_dir.h"
#include "tools/devserver/store.h"

namespace {

using devserver::PlayerTable;
using Json = PlayerTable::Json;

// A fresh store with one player, and the stored document a save that is behind gets back.
struct OnePlayer {
    // The folder is declared before the store, so its path exists by the time the store is opened
    // on it.
    OnePlayer() : store(folder.Path()) {
        devserver::StoreTransaction transaction = store.Begin();
        id = transaction.players().Register("d1").id;
        transaction.Commit();
    }
    Json StoredDocument() {
        devserver::StoreTransaction transaction = store.Begin();
        // A last known stamp of -1 is behind even a new player's, so the save is turned down and
        // the whole document comes back. Nothing is stored by it, so there is nothing to commit.
        return transaction.players().Save(id, Json::object(), 0, -1);
    }
    kr_test::TempDir folder;
    devserver::Store store;
    std::int64_t id = 0;
};

TEST(PlayerTableTest, TheClientsSaveKeepsItsKeysButNeverWritesMoneyOrExperience) {
    OnePlayer player;
    {
        devserver::StoreTransaction transaction = player.store.Begin();
        const Json saved = {{"Silver", 999999}, {"Gold", 50}, {"Experience", 7}, {"Fuel", 4}, {"NickName", "Ivan"}};
        // A new player's stored stamp is matched by 0, so this first save is taken and its 100
        // becomes the stored stamp.
        EXPECT_TRUE(transaction.players().Save(player.id, saved, 100, 0).is_null());
        transaction.Commit();
    }
    const Json document = player.StoredDocument();
    EXPECT_EQ(document["timestamp"], 100);
    EXPECT_EQ(document["playerId"], player.id);
    const Json& data = document["data"];
    EXPECT_EQ(data["Silver"], PlayerTable::kStartSilver);
    EXPECT_EQ(data["Gold"], PlayerTable::kStartGold);
    EXPECT_EQ(data["Experience"], 0);
    EXPECT_EQ(data["Fuel"], 4);
    EXPECT_EQ(data["NickName"], "Ivan");
    // The members the server gives a new player stay where the client sent none.
    EXPECT_EQ(data["CurrentTank"], 1);
}

TEST(PlayerTableTest, ASaveThatIsBehindStoresNothingAndGetsTheStoredProfileWithItsCredits) {
    OnePlayer player;
    {
        devserver::StoreTransaction transaction = player.store.Begin();
        transaction.players().Save(player.id, {{"Fuel", 4}}, 100, 0);
        // Credit answers with the new totals, not the amounts added: 5,000 + 1,500 silver and 0 +
        // 150 experience.
        EXPECT_EQ(transaction.players().Credit(player.id, 1500, 150), (Json{{"Silver", 6500}, {"Experience", 150}}));
        // The client last knew 99 while 100 is stored, so it is behind. Its own newer stamp of 200
        // doesn't help, and Fuel stays 4.
        const Json behind = transaction.players().Save(player.id, {{"Fuel", 9}}, 200, 99);
        EXPECT_EQ(behind["timestamp"], 100);
        EXPECT_EQ(behind["data"]["Fuel"], 4);
        EXPECT_EQ(behind["data"]["Silver"], 6500);
        EXPECT_EQ(behind["data"]["Experience"], 150);
        // Knowing the stored stamp, the client's next save is taken.
        EXPECT_TRUE(transaction.players().Save(player.id, {{"Fuel", 9}}, 200, 100).is_null());
        transaction.Commit();
    }
    EXPECT_EQ(player.StoredDocument()["data"]["Fuel"], 9);
}

TEST(PlayerTableTest, RaisingTheExperienceNeverLowersItAndCreditsAddOnTop) {
    OnePlayer player;
    devserver::StoreTransaction transaction = player.store.Begin();
    EXPECT_EQ(transaction.players().RaiseExperience(player.id, 500), 500);
    EXPECT_EQ(transaction.players().Credit(player.id, 0, 150)["Experience"], 650);
    EXPECT_EQ(transaction.players().RaiseExperience(player.id, 500), 650) << "a later start keeps what was earned";
    // Only one player is registered, so the next id belongs to nobody, and that throws instead of
    // creating a player.
    EXPECT_THROW(transaction.players().RaiseExperience(player.id + 1, 500), devserver::StoreError);
}

}  // namespace
