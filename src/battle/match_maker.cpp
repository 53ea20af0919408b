/*
 * Finds or creates a battle room for a player and assigns newcomers to teams inside it. A search
 * draws a room level from the server's rules, filters and ranks the lobby's room list, and falls
 * back to creating a room. Inside a room, team choice weighs vehicles, held seats and the "cntr"
 * records, may remove a bot to free a place, and then claims an unclaimed team for the newcomer's
 * country. The rules, the special countries and the last drawn rule are static, so they outlive a
 * single matchmaker, and a draw also changes the weights the bots use.
 */
#include "src/battle/match_maker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/join_battle_report.h"
#include "src/battle/matchmaker_bots.h"
#include "src/battle_state/battle_state.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/options_sections.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bot_services.h"
#include "src/vehicles/base/vehicle_controller.h"

// ---- server options ----

void MatchMaker::SetMatchmakerRules(const Json* rules) {
    if (rules == nullptr || !rules->is_array()) {
        engine::Debug::LogError("No matchmaker rules loaded!");
        return;
    }
    std::vector<MatchmakerRule> loaded;
    loaded.reserve(rules->size());
    for (const Json& element : *rules) {
        if (!element.is_object()) throw std::runtime_error("Matchmaker rules: an element is no object");
        loaded.push_back(MatchmakerRule::FromDictionary(element));
    }
    // An empty array gets this far too and leaves an empty list, which the group draw treats like
    // no rules at all.
    matchmakerRules = std::move(loaded);
}

void MatchMaker::RegisterOptionsReaders() {
    // Any value but an array is passed on as null, so wrong data ends in the log line and the
    // loaded rules stay.
    OptionsSections::Register("MatchmakerSettings/rules",
                              [](const Json& rules) { SetMatchmakerRules(rules.is_array() ? &rules : nullptr); });
    OptionsSections::Register("MatchmakerSettings/specialCountries", [](const Json& countries) {
        SetSpecialCountries(countries.get<std::set<std::string>>());
    });
}

void MatchMaker::SetSpecialCountries(std::optional<std::set<std::string>> countries) {
    if (!countries) return;
    // Erasing invalidates the iterator, so it moves on either by the increment for a kept code or
    // by the position erase returns, never by both.
    for (auto code = countries->begin(); code != countries->end();) {
        if (code->size() <= RoomCountryInfo::kMaxCountryBytes) {
            ++code;
            continue;
        }
        engine::Debug::LogError(fmt::format("Special country '{0}' is longer than two bytes and left out", *code));
        code = countries->erase(code);
    }
    specialCountries = std::move(*countries);
}

// ---- rooms ----

net::RoomOptions MatchMaker::NewRoomOptions(std::int32_t mapId, std::int32_t level,
                                            std::optional<std::int32_t> platoonId) {
    net::RoomOptions options;
    options.MaxPlayers = GameData::maxPlayers;
    // CheckRoomInfo accepts only open rooms, so other players' searches pass this room over until
    // it is opened.
    options.IsOpen = false;
    options.IsVisible = true;
    options.EmptyRoomTtl = 1;
    options.DeleteNullProperties = true;
    net::Hashtable& p = options.CustomRoomProperties;
    p.Set("lv", level);
    p.Set("mp", mapId);
    p.Set("gm", static_cast<std::int32_t>(GameData::Mode()));
    p.Set("rp", 0);
    // One record per team, neither claimed yet. CheckRoomCountryInfoArray rejects fewer than two,
    // and then no player could be given a team by country.
    p.Set("cntr", net::ObjectArray{RoomCountryInfo().ToValue(), RoomCountryInfo().ToValue()});
    p.Set("bcn", 0);
    options.CustomRoomPropertiesForLobby = {"mp", "lv", "gm", "rp", "cntr", "bcn"};
    if (platoonId) {
        p.Set("pl", *platoonId);
        p.Set("plc", 0);
        options.CustomRoomPropertiesForLobby.insert(options.CustomRoomPropertiesForLobby.end(), {"pl", "plc"});
    }
    p.Set("ct", net::Network::Time());
    p.Set("nbr", 0.0);
    p.Set("bc", 0);
    p.Set("eid", 1);
    p.Set("stake", 0);
    p.Set("goldLeader", 0);
    p.Set("awardPermission", false);
    p.Set("lm", -1);
    // What only the master writes after creation: the bots' rows and count, the teams' countries,
    // the held seats, the map bonuses' count and round, the room's age, the last master, the
    // platoon's count and the gold rush's award, and the keys set only at creation. The pot and the
    // gold-rush leader are the players' too.
    options.MasterOnlyPropertyPrefixes = {"bt"};
    options.MasterOnlyPropertyKeys = {"lv", "mp", "gm", "rp", "cntr", "bcn", "ct", "nbr", "bc", "eid", "lm", "pl", "plc",
                                      "bs", "awardPermission"};
    return options;
}

bool MatchMaker::CreateRoom(std::int32_t mapId, std::int32_t selectedGroup) {
    return net::Network::CreateRoom({}, NewRoomOptions(mapId, selectedGroup, std::nullopt));
}

std::int32_t MatchMaker::GetPlaceReserve(const net::Hashtable& properties) {
    return ListedRoom::IntProperty(properties, "rp").value_or(0);
}

std::int32_t MatchMaker::TotalPlacesBusyInRoom(const ListedRoom& room) {
    // Counts the least number of bots, not the bots present, because KickBotFromTeam can remove
    // the ones above that number for a player. With 4 players, 1 held seat, a least count of 2 and
    // 5 bots in the room, 7 places are busy.
    return room.info->PlayerCount + room.reservedPlaces + (GameData::isBotsEnabled ? GameData::minBotCount : 0);
}

std::int32_t MatchMaker::TrimmedVehicleCountInRoom(const ListedRoom& room) {
    // Here the bots really present count. The sum is taken in 64 bits because the room's numbers
    // come from its properties and could overflow 32. With 10 places, 6 players, 2 held seats and
    // 3 bots make 11, which is shown as 9.
    const std::int64_t vehicles = std::int64_t{room.info->PlayerCount} + room.reservedPlaces + TotalBotsInRoom(room);
    return vehicles >= GameData::maxPlayers ? GameData::maxPlayers - 1 : static_cast<std::int32_t>(vehicles);
}

std::int32_t MatchMaker::TotalBotsInThisRoom() {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) {
        engine::Debug::LogError("MatchMaker.TotalBotsInThisRoom: not in a room");
        return -1;
    }
    return ListedRoom::IntProperty(room->CustomProperties, "bcn").value_or(0);
}

std::int32_t MatchMaker::MaxPlayersPerTeam() { return GameData::maxPlayers / 2; }

std::vector<ListedRoom> MatchMaker::SortedListedRooms(std::string_view caller) {
    std::vector<ListedRoom> rooms;
    for (const net::RoomInfo& info : net::Network::RoomList()) {
        std::optional<ListedRoom> room = ListedRoom::Read(info);
        if (!room) {
            engine::Debug::LogError(fmt::format("{0}: room has invalid parameters. Skipping.", caller));
            continue;
        }
        rooms.push_back(std::move(*room));
    }
    std::stable_sort(rooms.begin(), rooms.end(), [](const ListedRoom& a, const ListedRoom& b) {
        return TotalPlacesBusyInRoom(a) < TotalPlacesBusyInRoom(b);
    });
    return rooms;
}

std::optional<std::string> MatchMaker::SelectNewRoom(std::int32_t mapId, bool createIfNeeded,
                                                     std::int32_t& playersCount, std::int32_t vehicleGroup) {
    if (!net::Network::InLobby()) {
        // The caller tells the outcomes apart by this count: -1 means not in the lobby, 0 means no
        // room was found, whether or not one was requested, and otherwise it is the found room's
        // vehicle count.
        playersCount = -1;
        return std::nullopt;
    }
    const std::vector<ListedRoom> rooms = SortedListedRooms("MatchMaker.SelectNewRoom");
    // Each call draws anew and may change the bots' weights, so two searches for the same vehicle
    // can look for different room levels. The same drawn level is used below if a room has to be
    // created.
    const std::int32_t group = GetMatchmakingGroup(vehicleGroup);
    // Holds pointers into `rooms`, which therefore must stay unchanged until the best room's name
    // has been copied out.
    std::vector<const ListedRoom*> matched;
    for (const ListedRoom& room : rooms) {
        if (room.level == group && CheckRoomInfo(mapId, room, TotalPlacesBusyInRoom(room))) matched.push_back(&room);
    }
    if (const ListedRoom* best = GetBestRoomFromMatched(matched, GetCorrectCountryForTeam(ProfileInfo::countryCode))) {
        playersCount = TrimmedVehicleCountInRoom(*best);
        return best->info->Name;
    }
    // The report goes out only when the networking service accepted the request. The new room's
    // name is not returned.
    if (createIfNeeded && CreateRoom(mapId, group)) JoinBattleReport::Send(mapId);
    playersCount = 0;
    return std::nullopt;
}

std::optional<std::string> MatchMaker::SelectExistingRoom(const std::string& roomName) {
    for (const net::RoomInfo& info : net::Network::RoomList()) {
        if (info.Name != roomName) continue;
        const std::optional<ListedRoom> room = ListedRoom::Read(info);
        // A room asked for by name needs only the current game mode and a free place. Map, level,
        // country, platoon and the open flag are not compared here, unlike in CheckRoomInfo.
        if (room && room->gameMode == static_cast<std::int32_t>(GameData::Mode()) &&
            TotalPlacesBusyInRoom(*room) < GameData::maxPlayers) {
            return roomName;
        }
    }
    return std::nullopt;
}

// ---- the room search ----

bool MatchMaker::CheckRoomInfo(std::int32_t mapId, const ListedRoom& room, std::int32_t busyPlaces) {
    // Rooms that belong to a platoon are left out of the ordinary search even when everything else
    // fits.
    return room.mapId == mapId && room.info->IsOpen && room.gameMode == static_cast<std::int32_t>(GameData::Mode()) &&
           !room.platoonId && busyPlaces < GameData::maxPlayers && RoomIsOpenForMe(room);
}

bool MatchMaker::RoomIsOpenForMe(const ListedRoom& room) {
    if (room.gameMode == static_cast<std::int32_t>(GameData::GameMode::Deathmatch)) return true;
    // One team that both accepts the player's country and has fewer players than half the room is
    // enough. With 10 places, a matching team of 5 does not count, and a team of 4 with the wrong
    // country does not either.
    return std::any_of(room.countries.begin(), room.countries.end(), [](const RoomCountryInfo& team) {
        return team.DoesForCountry(ProfileInfo::countryCode) && team.players < MaxPlayersPerTeam();
    });
}

const ListedRoom* MatchMaker::GetBestRoomFromMatched(std::span<const ListedRoom* const> rooms, std::string_view country) {
    const ListedRoom* best = nullptr;
    std::int32_t bestValue = 0;
    for (const ListedRoom* room : rooms) {
        const std::int32_t value = CalcCountryMajorityForRoom(*room, country);
        // The lowest value wins. The strict comparison keeps the first of equal rooms, which is
        // the less busy one as long as the caller passes them in the order of SortedListedRooms.
        if (best == nullptr || value < bestValue) {
            best = room;
            bestValue = value;
        }
    }
    return best;
}

std::int32_t MatchMaker::CalcCountryMajorityForRoom(const ListedRoom& room, std::string_view country) {
    if (!GameData::IsTeamMode()) return TotalPlacesBusyInRoom(room);
    // Starts at the full room size, so a room with no team for this country ranks badly. With 10
    // places, 2 players on the own side against 4 give -2, which beats 3 against 3 with 0, so
    // players go where their side is short. When both teams accept the country, `others` stays 0
    // and the smaller team's count decides.
    std::int32_t mine = GameData::maxPlayers;
    std::int32_t others = 0;
    for (const RoomCountryInfo& team : room.countries) {
        if (team.DoesForCountry(country)) {
            mine = std::min(mine, team.players);
        } else {
            others = std::max(others, team.players);
        }
    }
    return mine - others;
}

const MatchmakerRule* MatchMaker::SelectMatchmakerRule() {
    if (!matchmakerRules || matchmakerRules->empty()) return nullptr;
    const auto upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const std::int32_t battles = upgrades ? upgrades->battlesCount : 0;
    // The first rule in list order whose limit is above the battle count applies, and the last
    // rule serves everyone beyond. With limits 10, 50 and 200, a count of 9 takes the first, 10
    // the second and 500 the third. The pointer leads into matchmakerRules and dies when the rules
    // are replaced.
    for (const MatchmakerRule& rule : *matchmakerRules) {
        if (rule.battlesLimit > battles) return &rule;
    }
    return &matchmakerRules->back();
}

std::int32_t MatchMaker::CalcGroupPriority(const MatchmakerRule& rule, std::int32_t ownGroup, std::int32_t roomLevel) {
    // The difference is formed in 64 bits so that extreme levels cannot overflow. Own group 5 and
    // room level 4 give -1 and so lastChance; a level more than two away weighs 0.
    switch (std::int64_t{roomLevel} - ownGroup) {
        case BEFORE_PREVIOUS_GROUP_DELTA: return rule.beforeLastChance;
        case PREVIOUS_GROUP_DELTA: return rule.lastChance;
        case CURRENT_GROUP_DELTA: return rule.normalChance;
        case NEXT_GROUP_DELTA: return rule.nextChance;
        case AFTER_NEXT_GROUP_DELTA: return rule.afterNextChance;
        default: return 0;
    }
}

std::int32_t MatchMaker::GetMatchmakingGroup(std::int32_t vehicleGroup) {
    const bool haveRules = matchmakerRules && !matchmakerRules->empty();
    // A starting set of bot weights from the first rule. It remains in force when the sandbox
    // return or the return for all-zero weights below is taken.
    if (haveRules) SetBotWeights(matchmakerRules->front(), BEFORE_PREVIOUS_GROUP_DELTA);
    // Checked before the missing rules are handled, so beginners reach the sandbox level even when
    // no rules were loaded.
    if (vehicleGroup == SANDBOX_VEHICLE_GROUP && ProfileInfo::Level() <= GameData::playerSandboxLevel) {
        return SANDBOX_MATCHMAKING_GROUP;
    }
    if (!haveRules) {
        engine::Debug::LogWarning(
            fmt::format("MatchMaker: no matchmaker rules, the room level group is the vehicle group {0}", vehicleGroup));
        return vehicleGroup;
    }
    // The dereference relies on haveRules, since SelectMatchmakerRule returns null only without
    // rules. The rule is copied, so currentRule survives a later replacement of the list.
    currentRule = *SelectMatchmakerRule();
    std::int32_t largestGroup = 0;
    if (GameData::vehicleInfos) {
        for (const auto& [id, info] : *GameData::vehicleInfos) {
            if (info) largestGroup = std::max(largestGroup, info->vehicleGroup);
        }
    }
    // Index k stands for room level k + 1. The two extra entries leave room for levels above the
    // largest group: with a largest group of 5 there are seven, and a vehicle of group 5 puts its
    // five chances on levels 3 to 7. A vehicle of group 1 has weights on levels 1 to 3 only, as no
    // entry exists below level 1.
    std::vector<std::int32_t> weights(static_cast<std::size_t>(std::max(largestGroup + 2, 1)));
    for (std::size_t k = 0; k < weights.size(); ++k) {
        // A negative weight from the options must not take chances from the others.
        weights[k] = std::max(0, CalcGroupPriority(*currentRule, vehicleGroup, static_cast<std::int32_t>(k) + 1));
    }
    // With every weight 0 there is nothing to draw from, so the random pick is skipped and a fixed
    // level returned.
    if (std::all_of(weights.begin(), weights.end(), [](std::int32_t weight) { return weight == 0; })) {
        engine::Debug::LogWarning(fmt::format(
            "MatchMaker: the rule ({0}) weighs no group around the vehicle group {1}; group 1, the bot weights stay",
            currentRule->ToString(), vehicleGroup));
        return 1;
    }
    const std::int32_t group = MiscTools::GetRandomIndex(weights) + 1;
    SetBotWeights(*currentRule, vehicleGroup - group);
    return group;
}

void MatchMaker::SetBotWeights(const MatchmakerRule& rule, std::int32_t distance) {
    // When the rule has no table under this key, the bots keep the weights they had.
    const auto table = rule.botTypeChances.find(distance);
    if (table != rule.botTypeChances.end()) UpwardLink<MatchmakerBots>::Get().SetBotTypePriorities(table->second);
}

// ---- teams ----

std::array<std::int32_t, 2> MatchMaker::CountTeamMembers() {
    std::array<std::int32_t, 2> counts{0, 0};
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        // Entries without a vehicle or its data have no team to read yet and are not counted.
        if (vehicle == nullptr || vehicle->data == nullptr) continue;
        ++counts[vehicle->data->teamId == 0 ? 0 : 1];
    }
    if (const net::Room* room = net::Network::CurrentRoom()) {
        // Seats held for disconnected players count as taken, otherwise a newcomer could fill the
        // place of someone who may return.
        for (const std::int32_t team : BattleConnectManager::HeldSeatTeams(room->CustomProperties)) {
            ++counts[team == 0 ? 0 : 1];
        }
    }
    return counts;
}

std::int32_t MatchMaker::GetTeamForNewPlayer(const TankData& record) {
    const std::int32_t team = GetTeamIdForNewPlayer(record);
    // A refused player (-1) must not claim a team. The country is first reduced to its team mark,
    // so an ordinary player claims a team for all ordinary countries and not for their own alone.
    if (team >= 0) {
        CreateTeamIfNeeded(GetCorrectCountryForTeam(record.country), team,
                           UpwardLink<MatchmakerBots>::Get().IsBotId(record.playerId));
    }
    return team;
}

std::int32_t MatchMaker::GetTeamIdForNewPlayer(const TankData& record) {
    if (!GameData::IsTeamMode()) return 0;
    // A returning player gets the held team back before any count or country is looked at.
    // CountTeamMembers includes that held seat, so testing for a free place could turn the player
    // away from it.
    if (const auto heldTeam = BattleConnectManager::GetDisconnectInfoForPlayer(record.profileId)) return *heldTeam;
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr || !room->CustomProperties.Contains("cntr")) return 0;
    const auto counts = CountTeamMembers();
    // Equal counts give team 0. Bots take this team without a check of country or free places.
    const std::int32_t smaller = counts[1] < counts[0] ? 1 : 0;
    if (UpwardLink<MatchmakerBots>::Get().IsBotId(record.playerId)) return smaller;
    const auto countries = ListedRoom::Countries(room->CustomProperties);
    if (!CheckRoomCountryInfoArray(countries ? &*countries : nullptr)) return -1;
    // This test has a side effect: for a full team it removes a bot to make the place. It
    // therefore has to come after the country check, or a bot would be lost from a team the player
    // cannot join.
    const auto hasPlace = [&counts](std::int32_t team) {
        return counts[team] < MaxPlayersPerTeam() || KickBotFromTeam(team);
    };
    if (IfCountryIsSpecial(record.country)) {
        // The first team that accepts a special country decides; if it has no place, the player is
        // refused and the other team is not tried.
        for (std::int32_t team = 0; team < 2; ++team) {
            if (!(*countries)[team].DoesForCountry(record.country)) continue;
            return hasPlace(team) ? team : -1;
        }
        return -1;
    }
    // Ordinary players try the smaller team first, then the other. With 10 places and counts of 5
    // and 4, team 1 is tried; if its country does not fit, team 0 is full and takes the player
    // only when a bot can be removed from it.
    if ((*countries)[smaller].DoesForCountry(record.country) && hasPlace(smaller)) return smaller;
    const std::int32_t other = 1 - smaller;
    if (!(*countries)[other].DoesForCountry(record.country)) return -1;
    return hasPlace(other) ? other : -1;
}

bool MatchMaker::KickBotFromTeam(std::int32_t team) {
    const std::int32_t bots = TotalBotsInThisRoom();
    // A negative count means there is no current room. At the least bot count nothing is removed,
    // which matches the places TotalPlacesBusyInRoom sets aside for bots.
    if (bots < 0 || bots <= GameData::minBotCount) return false;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || vehicle->data == nullptr || !vehicle->IsBot() || vehicle->data->teamId != team) {
            continue;
        }
        // The function returns right after the removal, so the loop never steps on through a map
        // that the removal may have changed.
        UpwardLink<VehicleBotServices>::Get().RemoveBot(*vehicle, true);
        return true;
    }
    return false;
}

void MatchMaker::CreateTeamIfNeeded(std::string_view country, std::int32_t team, bool forBot) {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return;
    auto countries = ListedRoom::Countries(room->CustomProperties);
    if (!CheckRoomCountryInfoArray(countries ? &*countries : nullptr)) return;
    // A held seat's team comes from a peer's record and may name no team of this room.
    if (team < 0 || static_cast<std::size_t>(team) >= countries->size()) return;
    RoomCountryInfo& record = (*countries)[static_cast<std::size_t>(team)];
    // A team that is already claimed keeps its country, so only the first player to arrive decides
    // it.
    if (!record.IsShared()) return;
    // A bot leaves the name as it is, so the team stays open for the first real player's country.
    if (!forBot) record.countryName = std::string(country);
    net::ObjectArray values;
    values.reserve(countries->size());
    for (const RoomCountryInfo& info : *countries) values.push_back(info.ToValue());
    net::Network::SetRoomProperties({{"cntr", std::move(values)}});
}

// ---- countries ----

std::string MatchMaker::GetCorrectCountryForTeam(std::string_view code) {
    if (!GameData::IsTeamMode()) return {};
    return IfCountryIsSpecial(code) ? std::string(code) : REGULAR_TEAM_COUNTRY_SYMBOL;
}

// The set's default ordering looks up std::string keys only, hence the temporary. The comparison
// is exact, so a code in another letter case does not match.
bool MatchMaker::IfCountryIsSpecial(std::string_view code) { return specialCountries.contains(std::string(code)); }

bool MatchMaker::CheckRoomCountryInfoArray(const std::vector<RoomCountryInfo>* countries) {
    if (countries == nullptr) {
        engine::Debug::LogError("RoomCountryInfo[] is NULL");
        return false;
    }
    if (countries->size() < 2) {
        engine::Debug::LogError("Incorrect RoomCountryInfo[] length");
        return false;
    }
    return true;
}

bool MatchMaker::EmptyTeamsPresent(const std::vector<RoomCountryInfo>* countries) {
    // A missing or short array is reported as having an empty team, whereas the team choice
    // refuses the player in that case.
    if (!CheckRoomCountryInfoArray(countries)) return true;
    return std::any_of(countries->begin(), countries->end(), [](const RoomCountryInfo& team) { return team.IsShared(); });
}
