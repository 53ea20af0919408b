// Whether the player has fought a battle (kept as a device preference) and whether the installed
// vehicle awaits a module.
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/core/upward_link.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"

bool ProfileInfo::WasInBattle() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs != nullptr && prefs->HasKey(kWasInBattleKey)) return prefs->GetInt(kWasInBattleKey) != 0;
    const Json stats = Json::parse(UpwardLink<ProfileBattleStats>::Get().OverallBattleStatsJson(), nullptr, false);
    const auto count = stats.is_object() ? stats.find("BattlesCount") : stats.end();
    const bool fought = count != stats.end() && count->is_number() && count->get<double>() > 0;
    SetWasInBattle(fought);
    return fought;
}

void ProfileInfo::SetWasInBattle(bool value) {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetInt(kWasInBattleKey, value ? 1 : 0);
}

bool ProfileInfo::IsWaitingForModuleForInstalledVehicle() {
    const std::shared_ptr<VehicleUpgrades> upgrades = InstalledVehicleUpgrades();
    return upgrades != nullptr && upgrades->IsWaitingForAnyModule();
}
