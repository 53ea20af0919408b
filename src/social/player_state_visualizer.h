// `PlayerStateVisualizer`: the frame of a player's picture or row, switched by the player's shown
// state (`PlayerVisualState`: self, online, offline, VIP). Its five records are scene data; the
// avatar widget, the player card and the leaderboard rows set the state. A component; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "src/core/enum_names.h"
#include "src/gui/widgets/state_visualizer.h"

enum class PlayerVisualState : std::int32_t { None = 1, Self = 2, Online = 4, Offline = 8, Vip = 16 };
KR_ENUM_FLAGS(PlayerVisualState, None, Self, Online, Offline, Vip)

using VisualStateOfPlayer = VisualState<PlayerVisualState>;

class PlayerStateVisualizer : public StateVisualizer {
public:
    // One slot per value of `PlayerVisualState`.
    PlayerStateVisualizer() : States(5) {}

    std::vector<VisualStateOfPlayer> States;

    void SetState(PlayerVisualState state);
    PlayerVisualState State() const { return playerState; }

private:
    PlayerVisualState playerState = PlayerVisualState::None;
};
