// `Http::BattleResult`: what the game server answers to the end of a battle: place, award, income
// with and without the VIP bonus, boosters, shots, hits, damage, kills and flags, and the accuracy
// worked out from them. One per `Http::BattleServer`, replaced when a battle is prepared and
// loaded from the end answer; the after-battle pages read it. Plain value; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/json_fwd.h"
#include "src/data/price.h"

namespace Http {

class BattleResult {
public:
    // Nothing changes unless `answer` has "result"; then every field is read from its path, each
    // with its default when missing, except `award`, kept unless "result/award" is present.
    void load(const Json& answer);

    // hits × 100 ÷ shoots, rounded halves to even; 0 without shots or hits, 100 for hits without
    // shots, not capped when hits exceed shoots.
    std::int32_t Accuracy() const;
    std::int32_t AccuracySaclos() const;

    std::int32_t place = 100;
    bool isProperBattleEnd = false;
    bool isEnoughPlayers = false;
    ProfileInfo::Price award = ProfileInfo::Price::Silver(0);
    std::int32_t gold = 0;
    std::int32_t silverBase = 0;
    std::int32_t silverVIP = 0;
    std::int32_t experienceBase = 0;
    std::int32_t experienceVIP = 0;
    std::int32_t fuel = 0;
    std::int32_t speedBoosters = 0;
    std::int32_t reloadBoosters = 0;
    std::int32_t attackBoosters = 0;
    std::int32_t heals = 0;
    std::int32_t mines = 0;
    std::int32_t missiles = 0;
    std::int32_t shoots = 0;
    std::int32_t shootsSaclos = 0;
    std::int32_t shootsIrcm = 0;
    std::int32_t hits = 0;
    std::int32_t hitsSaclos = 0;
    std::int32_t takenHits = 0;
    std::int32_t takenHitsSaclos = 0;
    std::int32_t givenDamage = 0;
    std::int32_t givenDamageSaclos = 0;
    std::int32_t takenDamage = 0;
    std::int32_t takenDamageSaclos = 0;
    std::int32_t frags = 0;
    std::int32_t deaths = 0;
    float mileage = 0.0f;
    bool isBattleAsVip = false;
    bool isDoubleExp = false;
    bool isNewbie = false;
    std::int32_t maxKillsInARow = 0;
};

}  // namespace Http
