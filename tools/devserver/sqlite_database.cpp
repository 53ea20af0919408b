/*
 * Wraps one SQLite connection so that failures surface as StoreError and compiled statements are
 * reused. Prepare looks a statement up in the cache, or compiles it, and lends it out as a
 * Statement; the caller binds, steps and reads columns, and the Statement's destructor readies it
 * for the next loan. The cache keeps ownership throughout, so a Statement must not outlive its
 * database.
 */
#include "tools/devserver/sqlite_database.h"

#include <sqlite3.h>

namespace devserver {

namespace {

// sqlite3_errmsg describes the connection's latest failed call, so this has to run before anything
// else uses the connection.
[[noreturn]] void FailOn(sqlite3* connection, std::string_view what) {
    throw StoreError(std::string(what) + ": " + sqlite3_errmsg(connection));
}

}  // namespace

// Reset ends a run left part way through its rows, and it doesn't drop bound values, so these are
// cleared separately. Reset's result can be ignored: it repeats an error that Step has already
// thrown.
SqliteDatabase::Statement::~Statement() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        FailOn(sqlite3_db_handle(m_statement), "bind");
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text may go before the
    // first Step.
    if (sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        FailOn(sqlite3_db_handle(m_statement), "bind");
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::nullopt_t) {
    if (sqlite3_bind_null(m_statement, index) != SQLITE_OK)
        FailOn(sqlite3_db_handle(m_statement), "bind");
    return *this;
}

bool SqliteDatabase::Statement::Step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    FailOn(sqlite3_db_handle(m_statement), sqlite3_sql(m_statement));
}

void SqliteDatabase::Statement::Run() {
    while (Step()) {
    }
}

bool SqliteDatabase::Statement::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t SqliteDatabase::Statement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string SqliteDatabase::Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(m_statement, column);
    if (text == nullptr)
        return {};
    // The length is asked for after the text, since fetching the text may convert the value; using
    // it keeps embedded zero bytes.
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
}

void SqliteDatabase::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    const int opened = sqlite3_open_v2(file.c_str(), &m_connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open can still leave a handle. It is closed here because the destructor doesn't run
    // when a constructor throws, and only after its message has been copied.
    if (opened != SQLITE_OK) {
        const std::string message = m_connection != nullptr ? sqlite3_errmsg(m_connection) : sqlite3_errstr(opened);
        sqlite3_close(m_connection);
        throw StoreError("can't open " + file.string() + ": " + message);
    }
}

SqliteDatabase::~SqliteDatabase() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    m_prepared.clear();
    sqlite3_close(m_connection);
}

void SqliteDatabase::Fail(std::string_view what) const {
    FailOn(m_connection, what);
}

void SqliteDatabase::Execute(Sql sql) {
    if (sqlite3_exec(m_connection, sql.text(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(sql.text());
}

SqliteDatabase::Statement SqliteDatabase::Prepare(Sql sql) {
    // The key is the literal's address, not its characters, so equal texts at two addresses are
    // prepared separately. A failed prepare leaves an empty entry, which the next call tries
    // again.
    auto& prepared = m_prepared[sql.text()];
    if (!prepared) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_connection, sql.text(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK)
            Fail(sql.text());
        prepared.reset(statement);
    }
    return Statement(prepared.get());
}

int SqliteDatabase::Changes() const {
    return sqlite3_changes(m_connection);
}

}  // namespace devserver
