// `IMatchMakable`: a map card that shows the player count of the room its matchmaker would choose;
// the map selection page calls it whenever room information changes. Main thread only.
#pragma once

class IMatchMakable {
public:
    virtual ~IMatchMakable() = default;
    virtual void UpdateRoomStatus(bool showWaitingIndicator) = 0;
};
