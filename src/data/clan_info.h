// `ClanInfo`: the profile's "ClanInfo", the player's clan as the game server gives it: the clan
// record (`Create`, from the server's keys) and the player's rank there, which the profile keeps
// in the raw "ClanInfo" it holds. Read from server JSON, where a missing or mistyped key gives its
// default. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/json.h"
#include "src/core/enum_names.h"
#include "src/data/clan.h"

class JsonPrefs;

namespace ClanInfo {

enum class Rank : std::int32_t { None = 0, Commander = 1, Fighter = 2 };
KR_ENUM_NAMES(Rank, None, Commander, Fighter)

// The keys "id", "name", "slogan", "image", "place", "score", "membersCount", "league" and
// "lastLeague" (numbers).
Clan Create(const JsonPrefs& prefs);
// "rank", a value name in any letter case; None otherwise.
Rank PlayerRank(const JsonPrefs& prefs);

// Keeps `info` as the profile's "ClanInfo" and makes its clan the profile's: none for an empty
// object or a non-object.
void Load(const Json& info);
// The player's rank in the profile's clan; None without a clan.
Rank ProfileRank();

}  // namespace ClanInfo
