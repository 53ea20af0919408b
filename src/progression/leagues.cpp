#include "src/progression/leagues.h"

#include "src/core/json_prefs.h"
#include "src/data/options_sections.h"
#include "src/data/profile_info.h"

void Leagues::RegisterOptionsReader() {
    OptionsSections::Register("Leagues", [](const Json& section) { Load(&section); });
}

void Leagues::Load(const Json* section) {
    if (section == nullptr || !section->is_object()) return;
    const JsonPrefs prefs(section);
    isEnabled = prefs.ValueBool("isEnabled", false);
    playerLeagues = prefs.ValueObjectList("playerLeagues");
    clanLeagues = prefs.ValueObjectList("clanLeagues");
}

League Leagues::CurrentPlayerOrClanLeague() {
    return ProfileInfo::clan != nullptr ? ProfileInfo::clan->league : ProfileInfo::League;
}
