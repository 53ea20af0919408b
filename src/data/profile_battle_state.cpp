// Whether the player has fought a battle (kept as a device preference), the installed vehicle's
// module delivery and hangar model, and the prompts that follow from them.
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/hangar_vehicles.h"
#include "src/data/price.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_info.h"
#include "src/data/profile_prompts.h"
#include "src/data/records/vehicle_upgrades.h"

namespace {

// "BattlesCount" of the overall battle statistics; 0 when they hold none.
double BattlesCount() {
    // Parsing without exceptions turns malformed text into a discarded value, which is no object,
    // so it counts as 0 battles like a missing or non-numeric entry.
    const Json stats = Json::parse(UpwardLink<ProfileBattleStats>::Get().OverallBattleStatsJson(), nullptr, false);
    const auto count = stats.is_object() ? stats.find("BattlesCount") : stats.end();
    return count != stats.end() && count->is_number() ? count->get<double>() : 0.0;
}

}  // namespace

// A stored preference wins over the statistics. The first call without one derives the answer from
// the battle count and stores it, so later calls no longer look at the count. Without a preference
// store the answer is worked out on each call.
bool ProfileInfo::WasInBattle() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs != nullptr && prefs->HasKey(kWasInBattleKey)) return prefs->GetInt(kWasInBattleKey) != 0;
    const bool fought = BattlesCount() > 0;
    SetWasInBattle(fought);
    return fought;
}

// Both must hold: a player who installs another vehicle stops being a newbie even with no battles
// fought.
bool ProfileInfo::IsNewbie() { return BattlesCount() < kNewbieBattlesAmount && currentVehicle == kNewbieVehicleId; }

void ProfileInfo::SetWasInBattle(bool value) {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetInt(kWasInBattleKey, value ? 1 : 0);
}

bool ProfileInfo::IsWaitingForModuleForInstalledVehicle() {
    const std::shared_ptr<VehicleUpgrades> upgrades = InstalledVehicleUpgrades();
    return upgrades != nullptr && upgrades->IsWaitingForAnyModule();
}

HangarVehicle* ProfileInfo::InstalledHangarVehicle() { return UpwardLink<HangarVehicles>::Get().Find(InstalledVehicle()); }

bool ProfileInfo::IsNeededToShowRewardForLinkSocial() {
    // The optional is tested before its amount is read, and a reward of 0 counts as no reward.
    const std::optional<ProfileInfo::Price>& reward = GameData::socialActivationReward;
    return UpwardLink<ProfilePrompts>::Get().AvailableSocialServices() > 0 && !isSocialActivated && reward &&
           reward->value != 0;
}

bool ProfileInfo::IsNeededToShowBtnGetDoubleRewardForAdsViewing() {
    return mustToShowBtnGetDoubleRewardOnAfterBattleScreen && !IsPlayerVIP() &&
           UpwardLink<ProfilePrompts>::Get().HasRewardedVideos(adsPlatform);
}

bool ProfileInfo::IsNeededToShowBtnModuleDeliveryForAdsViewing() {
    // A true answer from IsWaitingForModuleForInstalledVehicle also proves that the upgrades are
    // not null, which the unchecked call at the end relies on. Keep this test first.
    if (!mustToShowBtnModuleDeliveryForAdsViewing || !IsWaitingForModuleForInstalledVehicle()) return false;
    if (!UpwardLink<ProfilePrompts>::Get().HasRewardedVideos(adsPlatform)) return false;
    // The button shows only in the last stretch of the delivery: with a limit of 300, a remaining
    // time of 300 passes and 301 does not.
    return InstalledVehicleUpgrades()->ModuleDeliveryRemainingTimeInSecondsFloat() <=
           static_cast<float>(timeToShowBtnModuleDeliveryForAdsViewing);
}
