#include "tools/devserver/store.h"

#include "tools/devserver/profiles_json_import.h"
#include "tools/devserver/store_schema.h"

namespace devserver {

namespace {

std::filesystem::path Prepared(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / Store::kFileName;
}

}  // namespace

StoreTransaction::StoreTransaction(Store& store) : m_store(store), m_lock(store.m_lock) {
    m_store.m_database.Execute("BEGIN IMMEDIATE");
}

StoreTransaction::~StoreTransaction() {
    if (!m_open)
        return;
    try {
        m_store.m_database.Execute("ROLLBACK");
    } catch (const StoreError&) {
        // SQLite has rolled it back already when the failure that ended it was one that does so.
    }
}

void StoreTransaction::Commit() {
    m_store.m_database.Execute("COMMIT");
    m_open = false;
}

Store::Store(const std::filesystem::path& folder) : m_database(Prepared(folder)) {
    // Another devserver on the same folder waits for our transaction instead of failing.
    m_database.Execute("PRAGMA busy_timeout = 5000");
    m_database.Execute("PRAGMA journal_mode = WAL");
    m_database.Execute("PRAGMA synchronous = FULL");
    m_database.Execute("PRAGMA foreign_keys = ON");
    {
        StoreTransaction transaction = Begin();
        CreateSchema(m_database);
        transaction.Commit();
    }
    ImportProfilesJson(folder, *this);
}

}  // namespace devserver
