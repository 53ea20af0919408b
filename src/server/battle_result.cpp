#include "src/server/battle_result.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/debug.h"
#include "src/core/json_prefs.h"

namespace Http {

namespace {

// Single precision, as the after-battle pages have always shown it. 2^31 itself is past the
// 32-bit range, and a float quotient lands on it easily (21474836 hits of 1 shot), so it counts
// as "above".
std::int32_t Percent(std::int32_t part, std::int32_t whole) {
    const float x = static_cast<float>(part) * 100.0f / static_cast<float>(whole);
    constexpr float kLimit = 2147483648.0f;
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
    place = prefs.ValueInt("result/place", 0);
    isProperBattleEnd = prefs.ValueBool("result/isProperBattleEnd", false);
    isEnoughPlayers = prefs.ValueBool("result/isEnoughPlayers", false);
    if (prefs.Contains("result/award")) {
        try {
            if (auto price = prefs.ValuePrice<ProfileInfo::Price>("result/award")) award = *price;
        } catch (const std::invalid_argument& error) {
            engine::Debug::LogError(std::string("Battle result: award not read: ") + error.what());
        }
    }
    gold = prefs.ValueInt("stats/gold", 0);
    silverBase = prefs.ValueInt("stats/silverBase", 0);
    silverVIP = prefs.ValueInt("stats/silverVIP", 0);
    experienceBase = prefs.ValueInt("stats/experienceBase", 0);
    experienceVIP = prefs.ValueInt("stats/experienceVIP", 0);
    fuel = prefs.ValueInt("stats/fuel", 0);
    speedBoosters = prefs.ValueInt("stats/speedBoosters", 0);
    reloadBoosters = prefs.ValueInt("stats/reloadBoosters", 0);
    attackBoosters = prefs.ValueInt("stats/attackBoosters", 0);
    heals = prefs.ValueInt("stats/heals", 0);
    mines = prefs.ValueInt("stats/mines", 0);
    missiles = prefs.ValueInt("stats/missiles", 0);
    shoots = prefs.ValueInt("stats/shoots", 0);
    shootsSaclos = prefs.ValueInt("stats/shootsSaclos", 0);
    shootsIrcm = prefs.ValueInt("stats/shootsIrcm", 0);
    hits = prefs.ValueInt("stats/hits", 0);
    hitsSaclos = prefs.ValueInt("stats/hitsSaclos", 0);
    takenHits = prefs.ValueInt("stats/takenHits", 0);
    takenHitsSaclos = prefs.ValueInt("stats/takenHitsSaclos", 0);
    givenDamage = prefs.ValueInt("stats/givenDamage", 0);
    givenDamageSaclos = prefs.ValueInt("stats/givenDamageSaclos", 0);
    takenDamage = prefs.ValueInt("stats/takenDamage", 0);
    takenDamageSaclos = prefs.ValueInt("stats/takenDamageSaclos", 0);
    frags = prefs.ValueInt("stats/frags", 0);
    deaths = prefs.ValueInt("stats/deaths", 0);
    mileage = prefs.ValueFloat("stats/mileage", 0.0f);
    isBattleAsVip = prefs.ValueBool("stats/isBattleAsVip", false);
    isDoubleExp = prefs.ValueBool("stats/isDoubleExp", false);
    isNewbie = prefs.ValueBool("stats/isNewbie", false);
    maxKillsInARow = prefs.ValueInt("stats/maxKillsInARow", 0);
}

}  // namespace Http
