// The devserver's store: the SQLite database "store.sqlite" in its data folder, in WAL mode with
// every commit synced, so what a request was answered survives a crash of the process or of the
// machine. Each request runs in one transaction: Begin takes the store's lock and opens it, Commit
// ends it, and a transaction dropped without Commit leaves the store as it was. Opening imports the
// "profiles.json" of the earlier file store once. Any thread; transactions queue on the lock.
#pragma once

#include <filesystem>
#include <mutex>

#include "tools/devserver/battle_table.h"
#include "tools/devserver/clan_table.h"
#include "tools/devserver/friend_table.h"
#include "tools/devserver/player_table.h"
#include "tools/devserver/quest_table.h"
#include "tools/devserver/request_number_table.h"
#include "tools/devserver/score_table.h"
#include "tools/devserver/sqlite_database.h"

namespace devserver {

class StoreTransaction;

class Store {
public:
    static constexpr const char* kFileName = "store.sqlite";

    // Opens or makes the store in `folder`; throws StoreError when it can't.
    explicit Store(const std::filesystem::path& folder);

    StoreTransaction Begin();

private:
    friend class StoreTransaction;

    SqliteDatabase m_database;
    PlayerTable m_players{m_database};
    BattleTable m_battles{m_database};
    FriendTable m_friends{m_database};
    ScoreTable m_scores{m_database};
    ClanTable m_clans{m_database};
    QuestTable m_quests{m_database};
    RequestNumberTable m_requestNumbers{m_database};
    std::mutex m_lock;
};

class StoreTransaction {
public:
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    PlayerTable& players() { return m_store.m_players; }
    BattleTable& battles() { return m_store.m_battles; }
    FriendTable& friends() { return m_store.m_friends; }
    ScoreTable& scores() { return m_store.m_scores; }
    ClanTable& clans() { return m_store.m_clans; }
    QuestTable& quests() { return m_store.m_quests; }
    RequestNumberTable& requestNumbers() { return m_store.m_requestNumbers; }
    // Throws StoreError when the commit fails; nothing of the transaction is kept then.
    void Commit();

private:
    friend class Store;
    explicit StoreTransaction(Store& store);

    Store& m_store;
    std::unique_lock<std::mutex> m_lock;
    bool m_open = true;
};

inline StoreTransaction Store::Begin() {
    return StoreTransaction(*this);
}

}  // namespace devserver
