// The store's "requestNum"s of each device: a number is taken at most once, so a signed body sent
// again (a replay, or the same body on another path) is refused, in this run of the client or any
// later one and across restarts of the server. The client's counter goes on from run to run, so an
// options' load (a run's first request) sets the device's floor: every number below it belongs to
// an earlier run and is refused, and the numbers kept below it are dropped. Each call runs inside
// the caller's store transaction.
#pragma once

#include <cstdint>
#include <string>

namespace devserver {

class SqliteDatabase;

class RequestNumberTable {
public:
    explicit RequestNumberTable(SqliteDatabase& database) : m_database(database) {}

    // False when `number` is below the device's floor or taken; taken otherwise, and made the
    // floor when `opensRun`.
    bool Take(const std::string& device, std::int64_t number, bool opensRun);

private:
    SqliteDatabase& m_database;
};

}  // namespace devserver
