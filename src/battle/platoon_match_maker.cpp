/*
 * Chooses, opens and fills rooms that belong to one platoon. `SelectNewRoom` and
 * `SelectExistingRoom` pass listed rooms through `CheckRoomInfo`, which compares them with
 * `m_platoon` and then asks `RoomIsOpenForMe` about places. `CreateRoom` needs `m_platoon` as
 * well, so the platoon has to be set before any of these calls can succeed. Once players arrive,
 * `GetTeamForNewPlayer` uses the same `m_platoon` and the ids in a player's "pl" property to pick
 * a team.
 */
#include "src/battle/platoon_match_maker.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/di/injector.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "platform/net/value_text.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/join_battle_report.h"
#include "src/battle/match_maker.h"
#include "src/battle/matchmaker_bots.h"
#include "src/battle/platoon_membership.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"

void PlatoonMatchMaker::Inject(di::Injector& injector) { logger = injector.TryResolve<KR::ILogger>(kLogChannel); }

std::pair<std::int32_t, std::int32_t> PlatoonMatchMaker::CountTeamReservedPlaces(const net::Hashtable& properties) {
    std::pair<std::int32_t, std::int32_t> reserved{0, 0};
    for (const std::int32_t team : BattleConnectManager::HeldSeatTeams(properties)) {
        // Teams other than 0 share the second count, so held seats for teams 0, 1 and 1 give {1,
        // 2}.
        ++(team == 0 ? reserved.first : reserved.second);
    }
    return reserved;
}

bool PlatoonMatchMaker::RoomIsOpenForMe(const ListedRoom& room) const {
    const auto [team0, team1] = CountTeamReservedPlaces(room.info->CustomProperties);
    const std::vector<std::int32_t> mine = UpwardLink<PlatoonMembership>::Get().MyPlatoonIds();
    const bool member = room.platoonId && std::find(mine.begin(), mine.end(), *room.platoonId) != mine.end();
    // A member competes for team 0 alone: seats held there for dropped players count as taken
    // beside the platoon players present. With a limit of 7, 2 held and 4 present leave a place, 3
    // and 4 do not. The sum is 64-bit, so large counts from room properties cannot overflow it.
    if (member) return std::int64_t{team0} + room.platoonPlayers < MatchMaker::MaxPlayersPerTeam();
    return std::int64_t{room.info->PlayerCount} - team1 - room.platoonPlayers < MatchMaker::MaxPlayersPerTeam();
}

bool PlatoonMatchMaker::CheckRoomInfo(const ListedRoom& room) const {
    // The tests on `platoonId` and `m_platoon` must precede the comparison that dereferences both.
    return room.info->IsOpen && room.gameMode == static_cast<std::int32_t>(GameData::Mode()) && room.platoonId &&
           m_platoon && *room.platoonId == m_platoon->ID && RoomIsOpenForMe(room);
}

std::optional<std::string> PlatoonMatchMaker::SelectNewRoom(std::int32_t mapId, bool createIfNeeded,
                                                            std::int32_t& playersCount, std::int32_t /*vehicleGroup*/) {
    playersCount = 0;
    Verbose("PlatoonMatchMaker.SelectNewRoom: map {0}, platoon {1}", mapId, PlatoonId());
    if (!net::Network::InLobby()) {
        engine::Debug::LogError("SelectNewRoom: not inside lobby, returning");
        // -1 tells the caller that no rooms were looked at; 0 is left when the lobby was searched
        // without a match.
        playersCount = -1;
        return std::nullopt;
    }
    // The first room that passes is returned, so the order given by `SortedListedRooms` decides
    // between several.
    for (const ListedRoom& room : MatchMaker::SortedListedRooms("SelectNewRoom")) {
        if (room.mapId != mapId) continue;
        if (!CheckRoomInfo(room)) {
            Verbose("PlatoonMatchMaker.SelectNewRoom CheckRoomInfo FAILED for room: {0}", net::ToText(*room.info));
            continue;
        }
        Verbose("PlatoonMatchMaker.SelectNewRoom CheckRoomInfo PASSED for room: {0}", net::ToText(*room.info));
        playersCount = MatchMaker::TrimmedVehicleCountInRoom(room);
        return room.info->Name;
    }
    // Even an accepted creation returns no name: the caller gets a room name only for a room
    // already listed. The join report is sent only when the request was accepted.
    if (createIfNeeded && CreateRoom(mapId)) JoinBattleReport::Send(mapId);
    return std::nullopt;
}

std::optional<std::string> PlatoonMatchMaker::SelectExistingRoom(const std::string& roomName) {
    for (const net::RoomInfo& info : net::Network::RoomList()) {
        if (info.Name != roomName) continue;
        const std::optional<ListedRoom> room = ListedRoom::Read(info);
        // A room found by name must still pass the full check, so one that has closed or filled up
        // since it was chosen is not returned.
        if (room && CheckRoomInfo(*room)) return roomName;
    }
    return std::nullopt;
}

bool PlatoonMatchMaker::CreateRoom(std::int32_t mapId) const {
    if (!m_platoon) {
        engine::Debug::LogError("PlatoonMatchMaker.CreateRoom: no platoon");
        return false;
    }
    const net::RoomOptions options = MatchMaker::NewRoomOptions(mapId, m_platoon->RoomLevel, m_platoon->ID);
    Verbose("PlatoonMatchMaker.CreateRoom: {0}", net::ToText(options.CustomRoomProperties));
    return net::Network::CreateRoom({}, options);
}

std::vector<std::int32_t> PlatoonMatchMaker::PlatoonIdsOf(const net::Player& player) {
    const net::Value* value = player.CustomProperties.Find("pl");
    if (value == nullptr) return {};
    return ParsePlatoonIds(value->AsString()).value_or(std::vector<std::int32_t>{});
}

std::optional<std::vector<std::int32_t>> PlatoonMatchMaker::ParsePlatoonIds(std::string_view text) {
    if (text.empty() || text.size() > kMaxPlatoonIdsText) return std::nullopt;
    // With exceptions switched off, malformed text yields a discarded value, which is no array and
    // is refused below.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array() || list.empty()) return std::nullopt;
    std::vector<std::int32_t> ids;
    for (const Json& id : list) {
        // The limit counts accepted ids, not list elements: skipped elements do not use it up.
        if (ids.size() == kMaxPlatoonIds) break;
        if (!id.is_number_integer()) continue;
        const auto wide = id.get<std::int64_t>();
        // The unsigned test catches values beyond the signed 64-bit range, which wrap in `wide`:
        // 18446744073709551615 becomes -1 there and would otherwise pass as an id.
        if (wide < INT32_MIN || wide > INT32_MAX || (id.is_number_unsigned() && id.get<std::uint64_t>() > INT32_MAX)) continue;
        ids.push_back(static_cast<std::int32_t>(wide));
    }
    return ids;
}

std::int32_t PlatoonMatchMaker::GetTeamForNewPlayer(const TankData& record) {
    // A held seat comes before all other rules, so a returning player gets the old team back
    // without a check of the team's size.
    if (const auto heldTeam = BattleConnectManager::GetDisconnectInfoForPlayer(record.profileId)) return *heldTeam;
    const auto counts = MatchMaker::CountTeamMembers();
    if (UpwardLink<MatchmakerBots>::Get().IsBotId(record.playerId)) {
        // A tie goes to team 0: counts of 3 and 3 give 0, while 3 and 2 give 1.
        const std::int32_t smaller = counts[1] < counts[0] ? 1 : 0;
        Verbose("PlatoonMatchMaker.GetTeamForNewPlayer: bot {0} to team {1}", record.playerId, smaller);
        return smaller;
    }
    const net::Player* player = net::Network::FindPlayer(record.playerId);
    // A player the network does not find has no platoons and is therefore placed in team 1.
    const std::vector<std::int32_t> platoons = player != nullptr ? PlatoonIdsOf(*player) : std::vector<std::int32_t>{};
    const bool member = m_platoon && std::find(platoons.begin(), platoons.end(), m_platoon->ID) != platoons.end();
    const std::int32_t team = member ? MY_PLATOON_TEAM : 1;
    Verbose("PlatoonMatchMaker.GetTeamForNewPlayer: player {0} of platoons [{1}], platoon {2}: team {3}",
            record.playerId, fmt::join(platoons, ","), PlatoonId(), team);
    // The kick is tried only when the team is full, because `||` stops at a free place. If no bot
    // can be removed either, -1 reports that there is no team for the player.
    if (counts[team] < MatchMaker::MaxPlayersPerTeam() || MatchMaker::KickBotFromTeam(team)) return team;
    return -1;
}
