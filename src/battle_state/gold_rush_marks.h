// `GoldRushMarks`: how the battle interface shows the gold rush: the pot on the leader's indicator
// and on the top panel, the pot mark moved to the leader's indicator, and the top panel's gold-rush
// section for an own leader allowed to win. Installed through `UpwardLink` by the interface;
// without one nothing is shown. Main thread only.
#pragma once

#include <cstdint>

class GoldRushMarks {
public:
    virtual ~GoldRushMarks() = default;
    // `TankIndicators.SetGoldRushAward` and `TopPanelValues.SetGoldRushAward`.
    virtual void SetGoldRushAward(std::int32_t /*stake*/) {}
    // `TankIndicators.SetGoldRushLeader`; 0 for none.
    virtual void SetGoldRushLeader(std::int32_t /*playerId*/) {}
    // `TopPanelValues.SwitchGoldRush`.
    virtual void SwitchGoldRush(bool /*on*/) {}
};
