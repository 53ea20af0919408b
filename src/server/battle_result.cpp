/*
 * Reads the end-of-battle answer into plain fields through two path tables and works out the hit
 * percentages from the loaded counts. Until load has run, the percentages rest on the fields'
 * starting zeros.
 */
#include "src/server/battle_result.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/debug.h"
#include "src/core/json_field.h"
#include "src/core/json_prefs.h"

namespace Http {

namespace {

// Single precision, as the after-battle pages have always shown it. 2^31 itself is past the
// 32-bit range, and a float quotient lands on it easily (21474836 hits of 1 shot), so it counts
// as "above".
std::int32_t Percent(std::int32_t part, std::int32_t whole) {
    // Converted to float before multiplying, since hits × 100 would overflow 32 bits from 21474837
    // hits on. For example, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
    const float x = static_cast<float>(part) * 100.0f / static_cast<float>(whole);
    constexpr float kLimit = 2147483648.0f;
    // 0 ÷ 0 is NaN and ends here; 5 ÷ 0 is infinite and takes the next line. Exactly -2^31 still
    // fits the result type, hence `<` here but `>=` there.
    if (std::isnan(x) || x < -kLimit) return 0;
    if (x >= kLimit) return 100;
    return static_cast<std::int32_t>(std::nearbyint(x));
}

}  // namespace

std::int32_t BattleResult::Accuracy() const { return Percent(hits, shoots); }

std::int32_t BattleResult::AccuracySaclos() const { return Percent(hitsSaclos, shootsSaclos); }

void BattleResult::load(const Json& answer) {
    if (!answer.is_object() || !answer.contains("result")) return;
    const JsonPrefs prefs(&answer);
    const JsonField result[] = {
        {"result/place", place, 0},
        {"result/isProperBattleEnd", isProperBattleEnd, false},
        {"result/isEnoughPlayers", isEnoughPlayers, false},
    };
    // Writes through the table into the members, so adding a field takes a member and a row with
    // its path and default.
    ReadFields(prefs, result);
    if (prefs.Contains("result/award")) {
        try {
            // An award that yields no price leaves the earlier value in place.
            if (auto price = prefs.ValuePrice<ProfileInfo::Price>("result/award")) award = *price;
        } catch (const std::invalid_argument& error) {
            // Caught here so that an unreadable award does not keep the statistics below from
            // being read.
            engine::Debug::LogError(std::string("Battle result: award not read: ") + error.what());
        }
    }
    // "stats" lies beside "result", not inside it; if it is missing, these fields go to their
    // defaults.
    const JsonField stats[] = {
        {"stats/gold", gold, 0},
        {"stats/silverBase", silverBase, 0},
        {"stats/silverVIP", silverVIP, 0},
        {"stats/experienceBase", experienceBase, 0},
        {"stats/experienceVIP", experienceVIP, 0},
        {"stats/fuel", fuel, 0},
        {"stats/speedBoosters", speedBoosters, 0},
        {"stats/reloadBoosters", reloadBoosters, 0},
        {"stats/attackBoosters", attackBoosters, 0},
        {"stats/heals", heals, 0},
        {"stats/mines", mines, 0},
        {"stats/missiles", missiles, 0},
        {"stats/shoots", shoots, 0},
        {"stats/shootsSaclos", shootsSaclos, 0},
        {"stats/shootsIrcm", shootsIrcm, 0},
        {"stats/hits", hits, 0},
        {"stats/hitsSaclos", hitsSaclos, 0},
        {"stats/takenHits", takenHits, 0},
        {"stats/takenHitsSaclos", takenHitsSaclos, 0},
        {"stats/givenDamage", givenDamage, 0},
        {"stats/givenDamageSaclos", givenDamageSaclos, 0},
        {"stats/takenDamage", takenDamage, 0},
        {"stats/takenDamageSaclos", takenDamageSaclos, 0},
        {"stats/frags", frags, 0},
        {"stats/deaths", deaths, 0},
        {"stats/mileage", mileage, 0.0f},
        {"stats/isBattleAsVip", isBattleAsVip, false},
        {"stats/isDoubleExp", isDoubleExp, false},
        {"stats/isNewbie", isNewbie, false},
        {"stats/maxKillsInARow", maxKillsInARow, 0},
    };
    ReadFields(prefs, stats);
}

}  // namespace Http
