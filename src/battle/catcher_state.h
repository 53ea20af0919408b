// `CatcherState`: the battle's connection state as the connection watcher keeps it. Plain values.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class CatcherState : std::int32_t {
    Sleep = 0,
    InBattle = 1,
    InRoom = 2,
    Connected = 3,
    Reconnecting = 4,
    ReconnectNeeded = 5,
    CannotConnect = 6,
    WaitingMasterResponse = 7,
    // Leaving by this client's own decision: a following loss of connection is not a drop.
    ForcedDisconnect = 8,
};
KR_ENUM_NAMES(CatcherState, Sleep, InBattle, InRoom, Connected, Reconnecting, ReconnectNeeded, CannotConnect,
              WaitingMasterResponse, ForcedDisconnect)
