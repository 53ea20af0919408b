/*
 * Tests the store on real folders: what a reopened one still knows, what a dropped transaction
 * leaves behind and how an impossible folder fails. Changes to players and battles go through one
 * transaction and are kept together by its Commit. The blocks inside the tests matter, since
 * leaving one ends its transaction, and its store if it holds one.
 */
#include "tools/devserver/store.h"

#include <gtest/gtest.h>

#include "tests/devserver/stored_player.h"
#include "tests/testing/temp_dir.h"

namespace {

using devserver::Store;
using devserver::StoreTransaction;
using devserver_test::ReadStoredPlayer;

TEST(StoreTest, AReopenedStoreKeepsItsPlayersAndHandsOutHigherIds) {
    kr_test::TempDir folder;
    devserver::PlayerTable::Player first;
    std::int64_t battle = 0;
    {
        Store store(folder.Path());
        StoreTransaction transaction = store.Begin();
        first = transaction.players().Register("d1");
        transaction.players().Register("d2");
        battle = transaction.battles().Start(first.id, {{"mapId", 1}}, std::nullopt);
        transaction.Commit();
    }
    // The first store is closed by now, so what this one knows comes from the folder.
    Store store(folder.Path());
    StoreTransaction transaction = store.Begin();
    const devserver::PlayerTable::Player again = transaction.players().Register("d1");
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.token, first.token);
    EXPECT_EQ(again.token.size(), 32u);
    // d1 and d2 took the ids 1 and 2. Registering d1 again gave back its old row and used up no
    // id, so d3 gets 3.
    EXPECT_EQ(transaction.players().Register("d3").id, 3);
    EXPECT_GT(transaction.battles().Start(first.id, {{"mapId", 1}}, std::nullopt), battle);
}

TEST(StoreTest, ATransactionDroppedBeforeItsCommitKeepsNothingOfIt) {
    kr_test::TempDir folder;
    Store store(folder.Path());
    std::int64_t player = 0;
    {
        StoreTransaction transaction = store.Begin();
        player = transaction.players().Register("d1").id;
        transaction.Commit();
    }
    {
        // Nothing commits this transaction, so the end of the block drops the credit, the save,
        // the battle and the new player together.
        StoreTransaction transaction = store.Begin();
        transaction.players().Credit(player, 1500, 150);
        transaction.players().Save(player, {{"Fuel", 3}}, 10, 0);
        transaction.battles().Start(player, {{"mapId", 1}}, std::nullopt);
        transaction.players().Register("d2");
    }
    const devserver_test::StoredPlayer stored = ReadStoredPlayer(folder.Path(), "d1");
    EXPECT_EQ(stored.silver, devserver::PlayerTable::kStartSilver);
    EXPECT_EQ(stored.experience, 0);
    EXPECT_TRUE(stored.data.is_null());
    EXPECT_FALSE(ReadStoredPlayer(folder.Path(), "d2").found);
    // The next transaction starts from the committed state, on the same store.
    StoreTransaction transaction = store.Begin();
    // The dropped registration and battle used up no ids: d2 is given 2 and the battle 1, as if
    // neither had been tried.
    EXPECT_EQ(transaction.players().Register("d2").id, 2);
    EXPECT_EQ(transaction.battles().Start(player, {{"mapId", 1}}, std::nullopt), 1);
}

TEST(StoreTest, AFolderThatCantHoldTheStoreIsAClearError) {
    kr_test::TempDir folder;
    // A folder stands where the database file belongs, so the store can't open it.
    std::filesystem::create_directories(folder / "taken" / Store::kFileName);
    try {
        Store store(folder / "taken");
        FAIL() << "opened a store over a folder";
    } catch (const devserver::StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(Store::kFileName), std::string::npos) << error.what();
    }
}

}  // namespace
