/*
 * Holds the one gold rush state behind static reads and writes, and passes each change of pot or
 * leader to the interface marks. A write stores its value first, because SwitchPanel works out the
 * panel from the stored leader and permission.
 */
#include "src/battle_state/gold_rush_state.h"

#include "src/battle_state/battle_state.h"
#include "src/battle_state/gold_rush_marks.h"
#include "src/core/upward_link.h"

namespace {

// Switching the rule off leaves the old instance in place, so the flag decides, not the pointer
// alone.
GoldRushState* Live() { return GoldRushState::Activated() ? GoldRushState::Instance() : nullptr; }

}  // namespace

void GoldRushState::Activate(std::unique_ptr<GoldRushState> state) {
    s_instance = std::move(state);
    s_activated = true;
}

std::int32_t GoldRushState::TotalStake() {
    const GoldRushState* live = Live();
    return live != nullptr ? live->currentStake : 0;
}

void GoldRushState::SetTotalStake(std::int32_t value) {
    GoldRushState* live = Live();
    if (live == nullptr) return;
    live->currentStake = value;
    UpwardLink<GoldRushMarks>::Get().SetGoldRushAward(value);
    // An emptied pot ends here with no permission and no leader, and both calls refresh the panel.
    if (value != 0) return;
    SetAwardPermission(false);
    SetLeader(0);
}

std::int32_t GoldRushState::Leader() {
    const GoldRushState* live = Live();
    return live != nullptr ? live->leader : 0;
}

void GoldRushState::SetLeader(std::int32_t playerId) {
    GoldRushState* live = Live();
    if (live == nullptr) return;
    live->leader = playerId;
    UpwardLink<GoldRushMarks>::Get().SetGoldRushLeader(playerId);
    SwitchPanel();
}

bool GoldRushState::AwardPermission() {
    const GoldRushState* live = Live();
    return live != nullptr && live->awardPermission;
}

void GoldRushState::SetAwardPermission(bool value) {
    GoldRushState* live = Live();
    if (live == nullptr) return;
    live->awardPermission = value;
    SwitchPanel();
}

void GoldRushState::SwitchPanel() {
    const GoldRushState* live = Live();
    // Leader 0 means none. With leader 5 and own id 5 the permission decides; with own id 7 the
    // panel stays off.
    const bool own = live != nullptr && live->leader != 0 && live->leader == BattleState::MyPlayerId();
    UpwardLink<GoldRushMarks>::Get().SwitchGoldRush(own && live->awardPermission);
}
