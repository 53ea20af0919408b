/*
 * Registers Load as the reader of the "Platoons" options section, which overwrites the static
 * settings.
 */
#include "src/friends/platoon_settings.h"

#include "src/core/json_prefs.h"
#include "src/data/options_sections.h"

void PlatoonSettings::RegisterOptionsReader() {
    OptionsSections::Register("Platoons", [](const Json& section) { Load(&section); });
}

void PlatoonSettings::Load(const Json* section) {
    if (section == nullptr || !section->is_object()) return;
    const JsonPrefs prefs(section);
    isEnabled = prefs.ValueBool("isEnabled", false);
    lifetime = prefs.ValueLong("lifetime", 0);
    roomLevel = prefs.ValueInt("roomLevel", 0);
    // Unlike the three values above, a missing price is not reset: the one loaded earlier stays.
    if (JsonPrefs::IsDict(prefs.Value("price"))) price = prefs.ValuePrice<ProfileInfo::Price>("price");
}
