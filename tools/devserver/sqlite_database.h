// One SQLite connection and its prepared statements: the devserver store's only door to SQL.
// Statement texts are `Sql`, which only a constant expression can make, so no text that arrives
// with a request can ever become SQL; values travel as bound parameters. Each text is prepared
// once and kept. Owned by the store; one thread at a time (the store's lock).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// A failed open, statement or commit; the request that met it is answered as a server error.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Sql {
public:
    consteval Sql(const char* text) : m_text(text) {}  // NOLINT: implicit, so a literal is an Sql
    const char* text() const { return m_text; }

private:
    const char* m_text;
};

class SqliteDatabase {
public:
    // A statement with its parameters bound, stepped through its rows. Taken from the connection's
    // cache, it is reset and its parameters cleared for the next user when it goes.
    class Statement {
    public:
        explicit Statement(sqlite3_stmt* statement) : m_statement(statement) {}
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters count from 1, as SQLite's do.
        Statement& Bind(int index, std::int64_t value);
        Statement& Bind(int index, std::string_view text);
        Statement& Bind(int index, std::nullopt_t);
        // Moves to the next row; false when there is none. Throws on failure.
        bool Step();
        // Runs a statement that gives no rows.
        void Run();

        bool IsNull(int column) const;
        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // Opens (creating) the database file; throws StoreError when it can't.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements without parameters (pragmas, the schema, transaction control).
    void Execute(Sql sql);
    // The statement of `sql`, prepared on first use. A statement is not taken twice at once.
    Statement Prepare(Sql sql);
    // Rows changed by the last insert, update or delete.
    int Changes() const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* m_connection = nullptr;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Finalize>> m_prepared;
};

}  // namespace devserver
