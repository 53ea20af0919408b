/*
 * Turns a server record into a clan with the player's rank, and a clan back into JSON text.
 */
#include "src/social/clan.h"

#include "platform/engine/json.h"
#include "src/core/json_prefs.h"
#include "src/data/clan_info.h"

namespace KR::Models {

Clan Clan::Create(const JsonPrefs& prefs) {
    Clan clan;
    // Assigns the base part alone; playerRank keeps its default until the next statement reads it
    // from the same record.
    static_cast<::Clan&>(clan) = ClanInfo::Create(prefs);
    clan.playerRank = static_cast<Rank>(ClanInfo::PlayerRank(prefs));
    return clan;
}

std::string Clan::ToString() const {
    // Leagues are written as numbers but the rank as its name.
    const Json record{{"id", id},
                      {"name", name},
                      {"slogan", slogan},
                      {"image", image},
                      {"place", place},
                      {"score", score},
                      {"membersCount", membersCount},
                      {"league", static_cast<std::int32_t>(league)},
                      {"lastLeague", static_cast<std::int32_t>(lastLeague)},
                      {"rank", EnumNames::Name(playerRank)}};
    return record.dump();
}

}  // namespace KR::Models
