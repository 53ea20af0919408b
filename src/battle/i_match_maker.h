// `IMatchMaker`: the matchmaker of one map card and of the battle entered from it. The card asks it
// for the best room of its map and keeps the answer in `PreviousRoom`; the battle scene receives the
// same instance and selects or creates the room with it; on the master it picks every newcomer's
// team. Shared by whoever holds it; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class TankData;

class IMatchMaker {
public:
    virtual ~IMatchMaker() = default;

    // The room found for the card's map before entering the battle; empty for none.
    virtual const std::string& PreviousRoom() const { return m_previousRoom; }
    virtual void SetPreviousRoom(std::string room) { m_previousRoom = std::move(room); }
    // Team 0 or 1 for the newcomer (player or bot) of that record, or -1 when there is no place.
    virtual std::int32_t GetTeamForNewPlayer(const TankData& record) = 0;
    // The name again when that listed room can still be joined.
    virtual std::optional<std::string> SelectExistingRoom(const std::string& roomName) = 0;
    // The room to join on that map, or none (then a room was asked for when `createIfNeeded`).
    // `playersCount` is the count the card shows, 0 without a room and -1 outside the lobby.
    virtual std::optional<std::string> SelectNewRoom(std::int32_t mapId, bool createIfNeeded,
                                                     std::int32_t& playersCount, std::int32_t vehicleGroup) = 0;

private:
    std::string m_previousRoom;
};
