/*
 * Checks a number against the device's floor, then lets the insert itself decide whether it is
 * new.
 */
#include "tools/devserver/request_number_table.h"

#include "tools/devserver/sqlite_database.h"

namespace devserver {

bool RequestNumberTable::Take(const std::string& device, std::int64_t number, bool opensRun) {
    {
        auto floor = m_database.Prepare("SELECT floor FROM request_floors WHERE device = ?");
        floor.Bind(1, device);
        // The client's counter starts at 1.
        if (number < 1 || (floor.Step() && number < floor.Integer(0))) return false;
    }
    // A duplicate is ignored by the insert and changes no row, so Changes gives 0; it must be read
    // before another statement runs.
    m_database.Prepare("INSERT OR IGNORE INTO request_numbers (device, number) VALUES (?, ?)").Bind(1, device).Bind(2, number).Run();
    if (m_database.Changes() == 0) return false;
    if (opensRun) {
        m_database
            .Prepare("INSERT INTO request_floors (device, floor) VALUES (?1, ?2) "
                     "ON CONFLICT (device) DO UPDATE SET floor = MAX(floor, ?2)")
            .Bind(1, device)
            .Bind(2, number)
            .Run();
        // Numbers below the floor are already refused by it, so their rows can go; the opening
        // number equals the floor and must keep its row to be refused a second time.
        m_database.Prepare("DELETE FROM request_numbers WHERE device = ? AND number < ?").Bind(1, device).Bind(2, number).Run();
    }
    return true;
}

}  // namespace devserver
