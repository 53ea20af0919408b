// `BonusDispatcher`: the battle's bonuses, one per battle scene. The master places map bonuses on
// the map's points in rounds and drops a kill bonus where a vehicle was destroyed, announcing each
// to all with event 3; every client creates the announced bonus objects, hears take requests and
// credits the winner through `ItemTaken`. The amounts are static, as the battle controller also
// asks for the experience a kill gives at once. Main thread only.
#pragma once

#include <cstdint>

class VehicleController;

class BonusDispatcher {
public:
    static constexpr std::int32_t MIN_SILVER = 50;

    // 1.
    static std::int32_t GoldBonusAmount();
    // A random share of the victim's armour, divided for the group delta, in steps of 20, at
    // least 50.
    static std::int32_t SilverBonusAmount(const VehicleController& victim, std::int32_t groupDelta);
    // The victim's armour divided for the group delta, in steps of 5; 0 for a self-kill. An instant
    // award between clanmates is scaled by `ClanmateScoreBonusRatio`.
    static std::int32_t ExperienceBonusAmount(const VehicleController& victim, const VehicleController& attacker,
                                              bool instant);
};
