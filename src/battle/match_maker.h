// `MatchMaker`: the ordinary matchmaker, a new one for each map card that asks. It draws the
// player's room level group around the vehicle's group with the server's rules (and with it the
// bots' behaviour weights), picks the best listed room of the map or creates one, and on the master
// chooses each newcomer's team by the team counts and countries, removing a bot to make room. Its
// rules and special countries come with the server options and are process-wide. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "platform/net/room_options.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/listed_room.h"
#include "src/battle/matchmaker_rule.h"
#include "src/battle/room_country_info.h"

class MatchMaker : public IMatchMaker {
public:
    static constexpr std::int32_t SANDBOX_MATCHMAKING_GROUP = 100;
    static constexpr std::int32_t SANDBOX_VEHICLE_GROUP = 1;
    static constexpr std::int32_t BEFORE_PREVIOUS_GROUP_DELTA = -2;
    static constexpr std::int32_t PREVIOUS_GROUP_DELTA = -1;
    static constexpr std::int32_t CURRENT_GROUP_DELTA = 0;
    static constexpr std::int32_t NEXT_GROUP_DELTA = 1;
    static constexpr std::int32_t AFTER_NEXT_GROUP_DELTA = 2;
    static constexpr const char* REGULAR_TEAM_COUNTRY_SYMBOL = "**";

    std::int32_t GetTeamForNewPlayer(const TankData& record) override;
    std::optional<std::string> SelectExistingRoom(const std::string& roomName) override;
    std::optional<std::string> SelectNewRoom(std::int32_t mapId, bool createIfNeeded, std::int32_t& playersCount,
                                             std::int32_t vehicleGroup) override;

    // ---- server options ----
    // Null or no array: logs "No matchmaker rules loaded!" and keeps the rules. Otherwise one rule
    // per element in order; an element that is no object throws and the old rules stay.
    static void SetMatchmakerRules(const Json* rules);
    // Replaces the set; none keeps it. A code longer than two bytes cannot mark a team and is left
    // out with one log line.
    static void SetSpecialCountries(std::optional<std::set<std::string>> countries);
    // Reads "MatchmakerSettings/rules" and the checked "MatchmakerSettings/specialCountries" from
    // the server options from now on.
    static void RegisterOptionsReaders();

    // ---- rooms ----
    // Asks the networking service for a closed room of that map and group; whether it accepted.
    static bool CreateRoom(std::int32_t mapId, std::int32_t selectedGroup);
    // The room's properties at creation, in order; a platoon's room adds "pl" and "plc" after "bcn".
    static net::RoomOptions NewRoomOptions(std::int32_t mapId, std::int32_t level, std::optional<std::int32_t> platoonId);
    // Players, held seats and (when bots are on) the least bot count.
    static std::int32_t TotalPlacesBusyInRoom(const ListedRoom& room);
    // Players, held seats and bots, never `GameData::maxPlayers` or more (the card's count).
    static std::int32_t TrimmedVehicleCountInRoom(const ListedRoom& room);
    // "rp" of the room's properties, 0 when absent or mistyped.
    static std::int32_t GetPlaceReserve(const net::Hashtable& properties);
    static std::int32_t TotalBotsInRoom(const ListedRoom& room) { return room.bots; }
    // "bcn" of the current room; -1 (logged) outside a room.
    static std::int32_t TotalBotsInThisRoom();
    static std::int32_t MaxPlayersPerTeam();
    // The readable listed rooms, by busy places ascending (equal ones in list order); the others
    // logged as `caller`'s skipped rooms.
    static std::vector<ListedRoom> SortedListedRooms(std::string_view caller);

    // ---- the room search ----
    static bool CheckRoomInfo(std::int32_t mapId, const ListedRoom& room, std::int32_t busyPlaces);
    static bool RoomIsOpenForMe(const ListedRoom& room);
    static const ListedRoom* GetBestRoomFromMatched(std::span<const ListedRoom* const> rooms, std::string_view country);
    static std::int32_t CalcCountryMajorityForRoom(const ListedRoom& room, std::string_view country);
    // Draws the player's room level group for a vehicle of that group and sets the bots' weights.
    static std::int32_t GetMatchmakingGroup(std::int32_t vehicleGroup);
    // The rule for the installed vehicle's battle count; null without rules.
    static const MatchmakerRule* SelectMatchmakerRule();
    static std::int32_t CalcGroupPriority(const MatchmakerRule& rule, std::int32_t ownGroup, std::int32_t roomLevel);

    // ---- teams, on the master ----
    // Vehicles of the battle and seats held in the current room, team 0 and the others.
    static std::array<std::int32_t, 2> CountTeamMembers();
    static std::int32_t GetTeamIdForNewPlayer(const TankData& record);
    // Removes that team's first bot when the room has more bots than `GameData::minBotCount`.
    static bool KickBotFromTeam(std::int32_t team);
    // Marks an unclaimed team with a player's country and writes "cntr" back to the room.
    static void CreateTeamIfNeeded(std::string_view country, std::int32_t team, bool forBot);

    // ---- countries ----
    // In team battles the code itself when special, else "**"; otherwise the empty text.
    static std::string GetCorrectCountryForTeam(std::string_view code);
    static bool IfCountryIsSpecial(std::string_view code);
    // Logs "RoomCountryInfo[] is NULL" or "Incorrect RoomCountryInfo[] length" unless two or more.
    static bool CheckRoomCountryInfoArray(const std::vector<RoomCountryInfo>* countries);
    static bool EmptyTeamsPresent(const std::vector<RoomCountryInfo>* countries);

    // None until the server options are loaded.
    inline static std::optional<std::vector<MatchmakerRule>> matchmakerRules;
    // The rule of the last group draw.
    inline static std::optional<MatchmakerRule> currentRule;
    // Lower-case country codes.
    inline static std::set<std::string> specialCountries;

private:
    // Hands the rule's bot weights under that key (own group − room level) to the bots, when it has them.
    static void SetBotWeights(const MatchmakerRule& rule, std::int32_t distance);
};
