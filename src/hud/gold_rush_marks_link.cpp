/*
 * Forwards each change to static calls: the stake to both the overhead indicators and the top
 * panel, the other two to one each.
 */
#include "src/hud/gold_rush_marks_link.h"

#include "src/hud/indicators/tank_indicators.h"
#include "src/hud/table/top_panel_values.h"

void GoldRushMarksLink::SetGoldRushAward(std::int32_t stake) {
    TankIndicators::SetGoldRushAward(stake);
    TopPanelValues::SetGoldRushAward(stake);
}

void GoldRushMarksLink::SetGoldRushLeader(std::int32_t playerId) { TankIndicators::SetGoldRushLeader(playerId); }

void GoldRushMarksLink::SwitchGoldRush(bool on) { TopPanelValues::SwitchGoldRush(on); }
