// The battle controls' layout in memory (the profile's `battleInterfaceAgents`): one
// `BattleInterfaceAgentRecord` per adjustable control (its id and its saved position and scale),
// copied from the control's agent when a layout editor saves or loads, so the list outlives the
// editor that made it. Static; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

struct BattleInterfaceAgentRecord {
    std::int32_t id = 0;
    engine::Vector2 PositionV2Server;
    engine::Vector3 ScaleServer;
};

class BattleInterfaceLayout {
public:
    // Empty until a layout editor page replaces or refills it.
    inline static std::vector<BattleInterfaceAgentRecord> battleInterfaceAgents;
};
