// The records of a leaderboard row object as the server sends them: the player of a player row
// and the clan of a clan row. Missing or mistyped keys give the record's defaults. Pure; main thread.
#pragma once

#include "platform/engine/json.h"
#include "src/data/clan.h"
#include "src/social/player.h"

namespace ScoresRowRecords {

// "id", "nickName", "score", "lastActiveTime", "isVip" and the "clan" object.
KR::Models::Player PlayerFrom(const Json& row);
// "id", "name", "slogan", "place", "score", "membersCount", "image", "league", "lastLeague".
Clan ClanFrom(const Json& row);

}  // namespace ScoresRowRecords
