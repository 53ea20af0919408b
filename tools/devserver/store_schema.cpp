/*
 * Declares the store's tables and indexes in one batch of SQL. Most rows hang off players(id):
 * battles, friendships, scores, clans' members and requests, quests, activity and accounts refer
 * to it, while battle_events and doubled_battles reach it through their battle. The two request
 * tables are keyed by device text without a reference, so they can hold a device that has no
 * player row. The primary and unique keys carry rules that code writing to these tables has to
 * respect, such as one clan per player in clan_members.
 */
#include "tools/devserver/store_schema.h"

#include "tools/devserver/sqlite_database.h"

namespace devserver {

// Runs on each opening, inside a transaction, so a failure part way leaves no half-made schema. IF
// NOT EXISTS looks at the name only: a column added to a table here won't appear in a database
// that already has that table. Keys set what may coexist: friendships is directed, so (1, 2) and
// (2, 1) are two rows; an applicant may ask several clans but each just once; one player may have
// several account emails. A battle's end, report and award columns are nullable, so its row can be
// stored before they are known.
void CreateSchema(SqliteDatabase& database) {
    // AUTOINCREMENT: ids are never handed out twice, not even after the newest row is gone.
    database.Execute(R"(
        CREATE TABLE IF NOT EXISTS players (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            device TEXT NOT NULL UNIQUE,
            token TEXT NOT NULL,
            silver INTEGER NOT NULL,
            gold INTEGER NOT NULL,
            experience INTEGER NOT NULL,
            profile TEXT,
            timestamp INTEGER
        );
        CREATE TABLE IF NOT EXISTS battles (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            player INTEGER NOT NULL REFERENCES players(id),
            started INTEGER NOT NULL,
            start TEXT NOT NULL,
            ended INTEGER,
            report TEXT,
            award_silver INTEGER,
            award_experience INTEGER
        );
        CREATE TABLE IF NOT EXISTS battle_events (
            id INTEGER PRIMARY KEY,
            battle INTEGER NOT NULL REFERENCES battles(id),
            event TEXT NOT NULL
        );
        CREATE INDEX IF NOT EXISTS battle_events_of_battle ON battle_events(battle);
        CREATE TABLE IF NOT EXISTS friendships (
            requester INTEGER NOT NULL REFERENCES players(id),
            target INTEGER NOT NULL REFERENCES players(id),
            status INTEGER NOT NULL,
            PRIMARY KEY (requester, target)
        );
        CREATE TABLE IF NOT EXISTS platoons (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            creator INTEGER NOT NULL REFERENCES players(id),
            map_name TEXT NOT NULL,
            room_level INTEGER NOT NULL,
            create_time INTEGER NOT NULL,
            expiration_time INTEGER NOT NULL
        );
        CREATE TABLE IF NOT EXISTS doubled_battles (
            battle INTEGER PRIMARY KEY REFERENCES battles(id)
        );
        CREATE TABLE IF NOT EXISTS week_scores (
            player INTEGER NOT NULL REFERENCES players(id),
            week INTEGER NOT NULL,
            start_score INTEGER NOT NULL,
            end_score INTEGER NOT NULL,
            PRIMARY KEY (player, week)
        );
        CREATE TABLE IF NOT EXISTS settled_weeks (
            player INTEGER NOT NULL REFERENCES players(id),
            week INTEGER NOT NULL,
            PRIMARY KEY (player, week)
        );
        CREATE TABLE IF NOT EXISTS clans (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name TEXT NOT NULL UNIQUE
        );
        CREATE TABLE IF NOT EXISTS clan_members (
            player INTEGER PRIMARY KEY REFERENCES players(id),
            clan INTEGER NOT NULL REFERENCES clans(id),
            commander INTEGER NOT NULL
        );
        CREATE TABLE IF NOT EXISTS clan_requests (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            applicant INTEGER NOT NULL REFERENCES players(id),
            clan INTEGER NOT NULL REFERENCES clans(id),
            create_time INTEGER NOT NULL,
            UNIQUE (applicant, clan)
        );
        CREATE TABLE IF NOT EXISTS quest_sets (
            player INTEGER PRIMARY KEY REFERENCES players(id),
            after_battle INTEGER NOT NULL,
            tasks TEXT NOT NULL
        );
        CREATE TABLE IF NOT EXISTS activity (
            player INTEGER PRIMARY KEY REFERENCES players(id),
            last_active INTEGER NOT NULL
        );
        CREATE TABLE IF NOT EXISTS request_floors (
            device TEXT PRIMARY KEY,
            floor INTEGER NOT NULL
        );
        CREATE TABLE IF NOT EXISTS request_numbers (
            device TEXT NOT NULL,
            number INTEGER NOT NULL,
            PRIMARY KEY (device, number)
        );
        CREATE TABLE IF NOT EXISTS accounts (
            email TEXT PRIMARY KEY,
            player INTEGER NOT NULL REFERENCES players(id),
            password TEXT NOT NULL
        );
    )");
}

}  // namespace devserver
