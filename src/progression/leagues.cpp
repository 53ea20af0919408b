#include "src/progression/leagues.h"

#include "src/core/json_prefs.h"
#include "src/data/options_receivers.h"

void Leagues::Load(const Json* section) {
    if (section == nullptr || !section->is_object()) return;
    const JsonPrefs prefs(section);
    isEnabled = prefs.ValueBool("isEnabled", false);
    playerLeagues = prefs.ValueObjectList("playerLeagues");
    clanLeagues = prefs.ValueObjectList("clanLeagues");
}

namespace {

// The options arrive during start-up, before any league page opens.
[[maybe_unused]] const bool kReceiving = [] {
    OptionsReceivers::Installed().leagues = [](const Json& section) { Leagues::Load(&section); };
    return true;
}();

}  // namespace
