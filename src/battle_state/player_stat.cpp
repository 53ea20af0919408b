/*
 * Decides whether a score row shows its flag, copying the participant's choice and country from
 * its vehicle into the row, so the last values read remain once the vehicle is gone.
 */
#include "src/battle_state/player_stat.h"

#include "src/battle_state/battle_state.h"
#include "src/battle_state/vehicle_flags.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"

namespace {

// The profile's `AvatarOption` values that hide flags.
constexpr std::int32_t kShowNothing = 2;
constexpr std::int32_t kShowOnlyAvatars = 3;

}  // namespace

bool PlayerStat::IsHidingFlag() {
    if (countryCode.empty()) return true;
    const std::int32_t option = ProfileInfo::AvatarOption();
    // This option still leaves the local player's own row to the checks below.
    if (option == kShowNothing && playerId != BattleState::MyPlayerId()) return true;
    if (option == kShowOnlyAvatars) return true;
    if (const auto flag = UpwardLink<VehicleFlags>::Get().FlagOf(playerId)) hideMyFlag = flag->hideMyFlag;
    return hideMyFlag;
}

const std::string& PlayerStat::CountryCode() {
    if (auto flag = UpwardLink<VehicleFlags>::Get().FlagOf(playerId)) countryCode = std::move(flag->country);
    return countryCode;
}
