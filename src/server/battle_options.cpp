/*
 * Keeps the options of one battle's start answer and hands the bonus part on to its dispatcher.
 */
#include "src/server/battle_options.h"
#include "platform/engine/json.h"

namespace Http {

void BattleOptions::reset() {
    loaded = false;
    bonusDispatcher.reset();
}

void BattleOptions::load(const Json& dict) {
    // Set even when `dict` is no object: it tells that options came, not that they held anything.
    loaded = true;
    const Json* member = nullptr;
    if (dict.is_object()) {
        const auto found = dict.find("BonusDispatcher");
        if (found != dict.end() && found->is_object()) member = &*found;
    }
    bonusDispatcher.load(member != nullptr ? *member : Json::object());
}

}  // namespace Http
