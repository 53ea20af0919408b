// `GoldRushMarksLink`: the battle interface's side of `GoldRushMarks`: the pot mark on the leader's
// overhead indicator, moved when the leader changes, and the top panel's pot and gold-rush section,
// installed by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/battle_state/gold_rush_marks.h"

class GoldRushMarksLink : public GoldRushMarks {
public:
    void SetGoldRushAward(std::int32_t stake) override;
    void SetGoldRushLeader(std::int32_t playerId) override;
    void SwitchGoldRush(bool on) override;
};
