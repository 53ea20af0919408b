// One player of the current room as this client sees it, or this client's own player (which exists
// outside rooms too and carries the properties it will join with). Owned by `Network`; a pointer
// stays valid until that player leaves the room (the local player: for the process). Main thread.
#pragma once

#include <string>

#include "platform/net/event_options.h"
#include "platform/net/value.h"

namespace net {

class Player {
public:
    int32_t ActorNumber = 0;  // 0 outside a room
    std::string UserId;
    std::string NickName;
    Hashtable CustomProperties;
    bool IsLocal = false;

    bool IsMasterClient() const;
};

}  // namespace net
