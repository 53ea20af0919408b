/*
 * Parses the league options into two optional tables and compares them with the profile to tell
 * whether an award is waiting. The registered reader hands the section to Load, which replaces the
 * tables; Find and the award checks then read them. A table without usable entries is stored as
 * null, which Find treats like a league that is not listed.
 */
#include "src/progression/leagues.h"

#include "src/core/json_prefs.h"
#include "src/data/clan_info.h"
#include "src/data/options_sections.h"
#include "src/data/profile_info.h"

namespace {

League ReadLeague(const Json* value) {
    if (value == nullptr) return League::None;
    if (value->is_number_integer()) return static_cast<League>(value->get<std::int32_t>());
    // An unknown name falls back to None instead of rejecting the whole model.
    if (value->is_string()) return EnumNames::FindName<League>(value->get<std::string>(), true).value_or(League::None);
    return League::None;
}

std::uint64_t ReadUnsigned(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (found->is_number_unsigned()) return found->get<std::uint64_t>();
    // Signed integers are accepted only from zero up: -5 reads as 0 rather than wrapping to a huge
    // unsigned number. Fractions and strings give 0 as well.
    if (found->is_number_integer() && found->get<std::int64_t>() >= 0) return found->get<std::uint64_t>();
    return 0;
}

Leagues::Table ReadTable(const JsonPrefs& prefs, const char* key) {
    const Json* list = prefs.Value(key);
    if (!JsonPrefs::IsList(list)) return std::nullopt;
    std::vector<Leagues::LeagueModel> models;
    for (const Json& item : *list) {
        // Items that are not objects are dropped, but an object lacking "league" is kept as a
        // model for None.
        if (auto model = Leagues::LeagueModel::Create(&item)) models.push_back(std::move(*model));
    }
    if (models.empty()) return std::nullopt;
    return models;
}

bool HasAward(const Leagues::Table& table, League league) {
    const Leagues::LeagueModel* model = Leagues::Find(table, league);
    // An award of value 0 counts as no award.
    return model != nullptr && model->award && model->award->value != 0;
}

}  // namespace

std::optional<Leagues::LeagueModel> Leagues::LeagueModel::Create(const Json* object) {
    if (object == nullptr || !object->is_object()) return std::nullopt;
    LeagueModel model;
    const auto league = object->find("league");
    model.league = ReadLeague(league != object->end() ? &*league : nullptr);
    model.minExperience = ReadUnsigned(*object, "minExperience");
    model.maxExperience = ReadUnsigned(*object, "maxExperience");
    const auto award = object->find("award");
    if (award != object->end() && award->is_object()) model.award = ProfileInfo::Price::FromDictionary(&*award);
    return model;
}

std::string Leagues::LeagueModel::ToString() const {
    Json record{{"league", EnumNames::Name(league)}, {"minExperience", minExperience}, {"maxExperience", maxExperience}};
    // A missing award is written as JSON null, so the key is present either way.
    record["award"] = award ? Json{{"value", award->value}, {"currency", EnumNames::Name(award->currency)}} : Json();
    return record.dump();
}

void Leagues::RegisterOptionsReader() {
    OptionsSections::Register("Leagues", [](const Json& section) { Load(&section); });
}

void Leagues::Load(const Json* section) {
    if (section == nullptr || !section->is_object()) return;
    const JsonPrefs prefs(section);
    // Keys absent from a valid section reset their member, so nothing of an earlier section
    // survives a new one.
    isEnabled = prefs.ValueBool("isEnabled", false);
    playerLeagues = ReadTable(prefs, "playerLeagues");
    clanLeagues = ReadTable(prefs, "clanLeagues");
}

League Leagues::CurrentPlayerOrClanLeague() {
    return ProfileInfo::clan != nullptr ? ProfileInfo::clan->league : ProfileInfo::League;
}

const Leagues::LeagueModel* Leagues::Find(const Table& table, League league) {
    if (!table) return nullptr;
    // With duplicate entries for a league the earliest in the list wins.
    for (const LeagueModel& model : *table) {
        if (model.league == league) return &model;
    }
    return nullptr;
}

bool Leagues::PlayerLeagueAwardAvailable() {
    if (ProfileInfo::clan != nullptr) return false;
    // Only a rise counts: last awarded 2 and current 3 passes, while 3 and 3, or a drop to 2, does
    // not.
    if (ProfileInfo::LastLeague >= ProfileInfo::League) return false;
    return HasAward(playerLeagues, ProfileInfo::League);
}

bool Leagues::ClanLeagueAwardAvailable() {
    const Clan* clan = ProfileInfo::clan.get();
    // This check needs a clan and the player check needs none, so at most one of the two can hold.
    if (clan == nullptr || clan->lastLeague >= clan->league) return false;
    if (ClanInfo::ProfileRank() != ClanInfo::Rank::Commander) return false;
    return HasAward(clanLeagues, clan->league);
}
