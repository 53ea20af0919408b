// `JoinBattleReport`: the analytics report of entering a battle room, sent when a room is joined
// and when a matchmaker has its new room created: four `JoinBattle` events under the map's name
// (vehicle, level, mode, graphics quality), then the `Battle` screen. Stateless; main thread only.
#pragma once

#include <cstdint>

namespace JoinBattleReport {

void Send(std::int32_t mapId);

}  // namespace JoinBattleReport
