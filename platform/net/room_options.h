// What a room is made with and what the room list shows of it. Plain values built by the caller of
// create (options) or by the room service (room list entries); any thread.
#pragma once

#include <string>
#include <vector>

#include "platform/net/value.h"

namespace net {

struct RoomOptions {
    int MaxPlayers = 0;  // 0: no limit
    bool IsOpen = true;
    bool IsVisible = true;
    Hashtable CustomRoomProperties;
    // Keys of the custom properties that the room list shows to clients outside the room.
    std::vector<std::string> CustomRoomPropertiesForLobby;
    // How long a room with nobody in it lives on, in milliseconds.
    int EmptyRoomTtl = 0;
    // A null value in a property update deletes the key.
    bool DeleteNullProperties = true;
    // Custom properties that only the master client writes: the keys that start with one of these,
    // and these keys themselves.
    std::vector<std::string> MasterOnlyPropertyPrefixes;
    std::vector<std::string> MasterOnlyPropertyKeys;
    bool operator==(const RoomOptions&) const = default;
};

// One room of the room list, as a client outside the room sees it.
struct RoomInfo {
    std::string Name;
    int PlayerCount = 0;
    int MaxPlayers = 0;
    bool IsOpen = true;
    bool IsVisible = true;
    Hashtable CustomProperties;  // the lobby-visible ones only
    bool operator==(const RoomInfo&) const = default;
};

// A region of the cloud service and the last measured round trip to it (milliseconds; -1 unmeasured).
struct Region {
    std::string Code;
    int Ping = -1;
    bool operator==(const Region&) const = default;
};

}  // namespace net
