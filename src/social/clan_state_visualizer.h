// `ClanStateVisualizer`: the mark of a clan's row, switched by whether the clan is the player's own
// (`ClanVisualState`). Its two records are scene data; the leaderboard's clan rows set the state.
// A component; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "src/core/enum_names.h"
#include "src/gui/widgets/state_visualizer.h"

enum class ClanVisualState : std::int32_t { None = 1, Self = 2 };
KR_ENUM_FLAGS(ClanVisualState, None, Self)

using VisualStateOfClan = VisualState<ClanVisualState>;

class ClanStateVisualizer : public StateVisualizer {
public:
    // One slot per value of `ClanVisualState`.
    ClanStateVisualizer() : States(2) {}

    std::vector<VisualStateOfClan> States;

    void SetState(ClanVisualState state);
    ClanVisualState State() const { return clanState; }

private:
    ClanVisualState clanState = ClanVisualState::None;
};
