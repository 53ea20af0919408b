// `PlatoonMatchMaker`: the matchmaker of the platoon map cards. A platoon plays in rooms of its own
// (room property "pl" with its id, "plc" the members present), which ordinary matchmaking never
// offers; members play in team 0 and everybody else in team 1. The card sets the platoon before
// asking; the instance then goes into the battle scene, where the master's copy picks the teams.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/injectable.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/listed_room.h"
#include "src/core/i_logger.h"

namespace net {
class Player;
}  // namespace net

class PlatoonMatchMaker : public IMatchMaker, public di::Injectable {
public:
    static constexpr std::int32_t MY_PLATOON_TEAM = 0;
    // The log channel of its verbose lines.
    static constexpr const char* kLogChannel = "battle";

    // What the matchmaker needs of a platoon.
    struct Platoon {
        std::int32_t ID = 0;
        std::int32_t RoomLevel = 0;
    };

    // Takes its log channel, when the container has it.
    void Inject(di::Injector& injector) override;
    std::int32_t GetTeamForNewPlayer(const TankData& record) override;
    // The name when that listed room passes `CheckRoomInfo`.
    std::optional<std::string> SelectExistingRoom(const std::string& roomName) override;
    // The platoon's least busy room of the map that has a place for this player; `vehicleGroup`
    // is not used (the platoon's room level is).
    std::optional<std::string> SelectNewRoom(std::int32_t mapId, bool createIfNeeded, std::int32_t& playersCount,
                                             std::int32_t vehicleGroup) override;

    const std::optional<Platoon>& PlatoonThatCreatedThisRoom() const { return m_platoon; }
    void SetPlatoonThatCreatedThisRoom(std::optional<Platoon> platoon) { m_platoon = platoon; }

    // A room of the platoon on that map at its room level; whether the networking service accepted.
    bool CreateRoom(std::int32_t mapId) const;
    bool CheckRoomInfo(const ListedRoom& room) const;
    bool RoomIsOpenForMe(const ListedRoom& room) const;
    // Held seats of team 0 and of the other team in the room's "bs".
    static std::pair<std::int32_t, std::int32_t> CountTeamReservedPlaces(const net::Hashtable& properties);
    // The platoon ids of that player's "pl" (a JSON list); none for a missing, empty or unreadable one.
    static std::vector<std::int32_t> PlatoonIdsOf(const net::Player& player);
    // A peer's "pl" is read up to this size, and this many of its ids at the most.
    static constexpr std::size_t kMaxPlatoonIdsText = 1024;
    static constexpr std::size_t kMaxPlatoonIds = 32;
    // The ids of a "pl" text; nothing for an empty, longer or unreadable text or one that is no
    // non-empty JSON list. Elements that are no 32-bit integers are skipped.
    static std::optional<std::vector<std::int32_t>> ParsePlatoonIds(std::string_view text);

private:
    template <class... Args>
    void Verbose(std::string_view format, const Args&... args) const {
        if (logger) logger->Verbose(format, args...);
    }
    std::int32_t PlatoonId() const { return m_platoon ? m_platoon->ID : -1; }

    std::optional<Platoon> m_platoon;
    std::shared_ptr<KR::ILogger> logger;
};
