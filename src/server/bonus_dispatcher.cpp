/*
 * Fills the bonus settings from a JSON object, taking the fallback for each key from a freshly
 * built object and not from the current values. A load therefore replaces each field, and no
 * setting of an earlier battle survives in a key the new answer leaves out.
 */
#include "src/server/bonus_dispatcher.h"

#include "src/core/json_prefs.h"

namespace Http {

void BonusDispatcher::reset() { *this = BonusDispatcher(); }

void BonusDispatcher::load(const Json& dict) {
    const BonusDispatcher defaults;
    const JsonPrefs prefs(&dict);
    bonusesInRoom = prefs.ValueInt("bonusesInRoom", defaults.bonusesInRoom);
    bonusRefreshInterval = prefs.ValueFloat("bonusRefreshInterval", defaults.bonusRefreshInterval);
    healthBonusChance = prefs.ValueInt("healthBonusChance", defaults.healthBonusChance);
    fuelBonusChance = prefs.ValueInt("fuelBonusChance", defaults.fuelBonusChance);
    attackBonusChance = prefs.ValueInt("attackBonusChance", defaults.attackBonusChance);
    reloadBonusChance = prefs.ValueInt("reloadBonusChance", defaults.reloadBonusChance);
    speedupBonusChance = prefs.ValueInt("speedupBonusChance", defaults.speedupBonusChance);
    landmineBonusChance = prefs.ValueInt("landmineBonusChance", defaults.landmineBonusChance);
    missileBonusChance = prefs.ValueInt("missileBonusChance", defaults.missileBonusChance);
}

}  // namespace Http
