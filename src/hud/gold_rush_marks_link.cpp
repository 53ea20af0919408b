#include "src/hud/gold_rush_marks_link.h"

#include "src/battle/base/battle_state.h"
#include "src/battle/base/gold_rush_state.h"
#include "src/hud/tank_indicator.h"
#include "src/hud/table/top_panel_values.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

TankIndicator* IndicatorOf(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() && found->second != nullptr ? found->second->indicator.get()
                                                                                : nullptr;
}

}  // namespace

void GoldRushMarksLink::SetGoldRushAward(std::int32_t stake) {
    if (TankIndicator* leader = IndicatorOf(GoldRushState::Leader())) leader->SetGoldRushAward(stake);
    TopPanelValues::SetGoldRushAward(stake);
}

void GoldRushMarksLink::SetGoldRushLeader(std::int32_t playerId) {
    for (const auto& [id, vehicle] : BattleState::allVehicles) {
        if (vehicle != nullptr && vehicle->indicator != nullptr) vehicle->indicator->SetGoldRushAward(0);
    }
    if (TankIndicator* leader = IndicatorOf(playerId)) leader->SetGoldRushAward(GoldRushState::TotalStake());
}

void GoldRushMarksLink::SwitchGoldRush(bool on) { TopPanelValues::SwitchGoldRush(on); }
