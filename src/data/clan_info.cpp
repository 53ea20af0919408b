/*
 * Builds a `Clan` from the server's JSON and keeps the raw object beside it in the profile. `Load`
 * sets both; `ProfileRank` reads the raw object later, because `Clan` has no rank field.
 */
#include "src/data/clan_info.h"

#include <memory>

#include "src/core/json_prefs.h"
#include "src/data/profile_info.h"

namespace ClanInfo {

Clan Create(const JsonPrefs& prefs) {
    Clan clan;
    clan.id = prefs.ValueInt("id", 0);
    clan.name = prefs.ValueString("name");
    clan.slogan = prefs.ValueString("slogan");
    clan.image = prefs.ValueString("image");
    clan.place = prefs.ValueInt("place", 0);
    clan.score = prefs.ValueInt("score", 0);
    clan.membersCount = prefs.ValueInt("membersCount", 0);
    clan.league = static_cast<League>(prefs.ValueInt("league", 0));
    clan.lastLeague = static_cast<League>(prefs.ValueInt("lastLeague", 0));
    return clan;
}

Rank PlayerRank(const JsonPrefs& prefs) {
    return EnumNames::FindName<Rank>(prefs.ValueString("rank"), true).value_or(Rank::None);
}

void Load(const Json& info) {
    ProfileInfo::clanInfoDict = info.is_object() ? info : Json::object();
    const Json& kept = ProfileInfo::clanInfoDict;
    ProfileInfo::SetClan(kept.empty() ? nullptr : std::make_shared<Clan>(Create(JsonPrefs(&kept))));
}

Rank ProfileRank() {
    // The clan pointer decides membership, so a rank still present in the raw object isn't
    // reported once the clan is null.
    if (ProfileInfo::clan == nullptr) return Rank::None;
    return PlayerRank(JsonPrefs(&ProfileInfo::clanInfoDict));
}

}  // namespace ClanInfo
