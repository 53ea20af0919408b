#include "src/social/clan.h"

#include "platform/engine/json.h"
#include "src/core/json_prefs.h"

namespace KR::Models {

Clan Clan::Create(const JsonPrefs& prefs) {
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
    clan.playerRank = EnumNames::FindName<Rank>(prefs.ValueString("rank"), true).value_or(Rank::None);
    return clan;
}

std::string Clan::ToString() const {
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
