// The tables of the devserver's store, made when missing. A player is a device with its token, the
// money and experience the server owns, and the profile document the client last saved (without
// those); a battle belongs to the player who started it and ends once, with its report and award.
#pragma once

namespace devserver {

class SqliteDatabase;

// Makes the tables a new database lacks; an existing one is left as it is.
void CreateSchema(SqliteDatabase& database);

}  // namespace devserver
