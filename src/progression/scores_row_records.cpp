/*
 * Turns leaderboard row objects into typed records by reading each key with a default. A player
 * row may hold a nested clan, which goes through the same reader as a clan row.
 */
#include "src/progression/scores_row_records.h"

#include <memory>

#include "src/core/json_prefs.h"

namespace ScoresRowRecords {

namespace {

// Accepts a league as a number or as a name. Numbers from 0 up to Gold are cast; -1 or Gold + 1
// gives None, as does a value of any other type.
League LeagueFrom(const JsonPrefs& prefs, const char* key) {
    const Json* value = prefs.Value(key);
    if (value == nullptr) return League::None;
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        return number >= 0 && number <= static_cast<std::int64_t>(League::Gold) ? static_cast<League>(number) : League::None;
    }
    if (value->is_string()) return EnumNames::Parse<League>(value->get<std::string>(), true).value_or(League::None);
    return League::None;
}

}  // namespace

Clan ClanFrom(const Json& row) {
    const JsonPrefs prefs(&row);
    Clan clan;
    clan.id = prefs.ValueInt("id", 0);
    clan.name = prefs.ValueString("name");
    clan.slogan = prefs.ValueString("slogan");
    clan.place = prefs.ValueInt("place", 0);
    clan.score = prefs.ValueInt("score", 0);
    clan.membersCount = prefs.ValueInt("membersCount", 0);
    clan.image = prefs.ValueString("image");
    clan.league = LeagueFrom(prefs, "league");
    clan.lastLeague = LeagueFrom(prefs, "lastLeague");
    return clan;
}

KR::Models::Player PlayerFrom(const Json& row) {
    const JsonPrefs prefs(&row);
    std::shared_ptr<const Clan> clan;
    // Without a "clan" object the pointer stays null, which tells a player without a clan from one
    // whose clan has default fields.
    if (const Json* value = prefs.Value("clan"); value != nullptr && value->is_object()) {
        clan = std::make_shared<const Clan>(ClanFrom(*value));
    }
    return {prefs.ValueInt("id", 0), prefs.ValueString("nickName"), prefs.ValueInt("score", 0), SocialPlatform::Undefined,
            std::string(), prefs.ValueLong("lastActiveTime", 0), prefs.ValueBool("isVip", false), std::move(clan)};
}

}  // namespace ScoresRowRecords
