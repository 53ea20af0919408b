// Room entry and the master's room bookkeeping.
#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/join_battle_report.h"
#include "src/battle/listed_room.h"
#include "src/battle/match_maker.h"
#include "src/battle/room_country_info.h"
#include "src/battle/room_info_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/super_weapons_inventory.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/startup/localizer.h"

namespace {

// Off handhelds the physics can afford a stiffer solver.
constexpr int kDesktopSolverIterations = 24;

// The pointer leads into the network layer's own list, which a list update may change, so it must
// not be kept across a `co_yield`; `JoinRoomRoutine` looks the name up again on each pass.
const net::RoomInfo* ListedRoomNamed(const std::string& name) {
    const auto& rooms = net::Network::RoomList();
    const auto found = std::ranges::find(rooms, name, &net::RoomInfo::Name);
    return found != rooms.end() ? &*found : nullptr;
}

}  // namespace

engine::Routine GameManager::OpenBattle() {
    mapId = CurrentMap();
    if (GameTitles::IsHangarScene()) co_return;
    if (auto* report = Http::BattleServer::Instance()) report->PrepareToBattle();
    // Connecting waits for the battle controller, because the room events that follow rely on it.
    // The wait has no time limit of its own.
    co_yield engine::WaitUntil{[] {
        const BattleController* battle = BattleController::Instance();
        return battle != nullptr && battle->IsReady();
    }};
    ConnectToNet();
    if (engine::SystemInfo::deviceType() != engine::DeviceType::Handheld) {
        physics::Physics::SetDefaultSolverIterations(kDesktopSolverIterations);
    }
    // A list that arrived before this scene's manager subscribed raised its event too early for
    // it, so the event is sent again here to start the room choice.
    if (RoomInfoManager::IsReceivedRoomListUpdate()) {
        engine::Debug::LogError("GameManager: the room list came in the hangar; selecting from it");
        for (const net::RoomInfo& room : net::Network::RoomList())
            engine::Debug::LogError(fmt::format("GameManager: listed room {0}, {1} of {2}", room.Name, room.PlayerCount,
                                                room.MaxPlayers));
        Dispatcher::SendLocalEvent(EventId::NetRoomListReceived);
    }
}

// The cases are tried in order: player already in battle, join under way, return to the last room,
// then the matchmaker's choice. Each one that applies ends the handler.
void GameManager::OnRoomListEvent(EventId /*id*/, EventInfo* /*info*/) {
    const BattleConnectManager* connect = BattleConnectManager::Instance();
    // Without a connection manager the join counts as the first one. A reconnecting player passes
    // the next test, as being in battle is expected then.
    const bool firstConnect = connect == nullptr || connect->FirstConnect;
    if (BattleController::PlayerInBattle() && firstConnect) {
        BattleController::EndBattle(BattleController::EndBattleCause::AlreadyInBattle);
        return;
    }
    // A list update arriving while the chosen room is being joined leaves that choice: choosing
    // again outside the lobby found nothing and sent the player back to the hangar.
    if (net::Network::IsJoining()) return;
    // Only a last room that is still listed is rejoined; if it has gone, the matchmaker chooses as
    // for a new entry.
    if (connect != nullptr && !connect->LastRoomName.empty() && ListedRoomNamed(connect->LastRoomName) != nullptr) {
        JoinRoom(connect->LastRoomName);
        return;
    }
    if (!matchMaker) {
        engine::Debug::LogError("GameManager: no matchmaker is bound for this battle");
        return;
    }
    std::optional<std::string> roomName;
    if (matchMaker->PreviousRoom().empty()) {
        std::int32_t playersCount = 0;
        // `playersCount` is filled by the call, and 0 means that no existing room was picked, so
        // the returned name is not used then.
        roomName = matchMaker->SelectNewRoom(mapId, true, playersCount, vehicleGroup);
        // A room is being made: its join follows.
        if (playersCount == 0) return;
    } else {
        roomName = matchMaker->SelectExistingRoom(matchMaker->PreviousRoom());
    }
    if (roomName) JoinRoom(*roomName);
    else ReturnToHangar();
}

void GameManager::JoinRoom(const std::string& roomName) {
    if (!roomName.empty()) StartRoutine(JoinRoomRoutine(roomName));
}

// The name is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the first suspension.
engine::Routine GameManager::JoinRoomRoutine(std::string roomName) {
    const float started = engine::Time::time();
    std::int32_t roomMap = 0;
    // Looks for the room about once a second until it is listed and open. With a limit of 10
    // seconds, a pass at exactly 10 still waits and the next one gives up. `roomMap` stays 0 if
    // the room carries no "mp".
    while (true) {
        const net::RoomInfo* room = ListedRoomNamed(roomName);
        if (room != nullptr && room->IsOpen) {
            const net::Value* map = room->CustomProperties.Find("mp");
            if (map != nullptr) roomMap = map->AsInt();
            break;
        }
        // A room that never opens would keep the player waiting in an empty scene.
        if (engine::Time::time() - started > GameData::reconnectTimeout) {
            GiveUp("RoomWasNotOpened");
            co_return;
        }
        co_yield engine::WaitSeconds{1.0f};
    }
    net::Network::JoinRoom(roomName);
    // `OnJoinFailed` reports a refusal only by setting `joinFailed`, so the flag is read once
    // joining has ended.
    co_yield engine::WaitWhile{[] { return net::Network::IsJoining(); }};
    if (joinFailed) {
        // Cleared before the retry, or the next routine would take this failure for its own. The
        // retry is a new routine with its own start time, so the time limit covers one wait for an
        // open room, not all attempts together.
        joinFailed = false;
        JoinRoom(roomName);
        co_return;
    }
    JoinBattleReport::Send(roomMap);
}

void GameManager::OnNetJoinedRoom(EventId /*id*/, EventInfo* /*info*/) {
    MyJoinRoomTime = net::Network::Time();
    const BattleConnectManager* connect = BattleConnectManager::Instance();
    // A rejoin after a drop keeps what the first join took along, counted down since.
    if (connect == nullptr || connect->FirstConnect) BuildBattleInventory();
    // Runs on a rejoin too. The inventory is built before it, so the spawn finds it filled.
    StartRoutine(OwnFirstSpawn());
}

void GameManager::BuildBattleInventory() {
    auto& inventory = BattleState::battleInventory;
    inventory.clear();
    // A repeated id takes the later count and keeps its earlier place; counts are not added.
    // Consumables (7, 2) and (9, 1) merged with a super weapon (9, 3) give (7, 2) and (9, 3).
    const auto merge = [&](const CarriedConsumables::Carried& carried) {
        for (const auto& [id, count] : carried) {
            const auto same = std::ranges::find(inventory, id, &std::pair<std::int32_t, std::int32_t>::first);
            if (same != inventory.end()) same->second = count;
            else inventory.emplace_back(id, count);
        }
    };
    merge(ConsumablesInventory::GetBattleInventoryDic());
    merge(SuperWeaponsInventory::GetSuperWeaponsInventoryDic());
}

void GameManager::OnImMaster(EventId /*id*/, EventInfo* info) {
    const auto* created = dynamic_cast<const EventInfo_B*>(info);
    // Only the room's creator stamps the creation time. A client that becomes master later leaves
    // "ct" alone, so the age keeps counting from the room's start.
    if (created != nullptr && created->bool1) {
        isRoomCreator = true;
        // Written ahead of the age check, which ends at once for a room without "ct".
        net::Network::SetRoomProperties({{"ct", net::Network::Time()}});
    }
    StartRoutine(CheckIfRoomIsOld());
}

engine::Routine GameManager::CheckIfRoomIsOld() {
    const net::Room* room = net::Network::CurrentRoom();
    // A hidden room needs no watching: this routine hides a room when its time is up.
    if (room == nullptr || !room->IsVisible) co_return;
    const net::Value* createdAt = room->CustomProperties.Find("ct");
    if (createdAt == nullptr) {
        engine::Debug::LogWarning("GameManager: the room has no creation time");
        co_return;
    }
    const double created = createdAt->AsDouble();
    // The loop ends when this client stops being master; the next master starts its own on
    // `NowImMaster`.
    while (BattleConnectManager::IsMasterClient()) {
        const double age = net::Network::Time() - created;
        // The lifetime is in minutes and the age in seconds: a lifetime of 10 allows 600 seconds,
        // and the room closes on the first pass beyond that. A clock that reads earlier than the
        // stamp gives a negative age, which closes the room as well.
        if (age < 0.0 || age > GameData::BattleRoomLifetime * 60.0) {
            net::Network::SetRoomVisible(false);
            net::Network::SetRoomOpen(false);
            co_return;
        }
        co_yield engine::WaitSeconds{1.0f};
    }
}

void GameManager::RecalcCountryMembers() {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return;
    auto countries = ListedRoom::Countries(room->CustomProperties);
    // Must come before the entries 0 and 1 are written below; a room without the property passes
    // null here.
    if (!MatchMaker::CheckRoomCountryInfoArray(countries ? &*countries : nullptr)) return;
    const auto counts = MatchMaker::CountTeamMembers();
    (*countries)[0].players = counts[0];
    (*countries)[1].players = counts[1];
    net::ObjectArray values;
    for (const RoomCountryInfo& team : *countries) values.push_back(team.ToValue());
    // The whole array is published again, since the property is replaced as one value; countries
    // and the other fields go back as they were read.
    net::Network::SetRoomProperties({{"cntr", std::move(values)}});
}

void GameManager::OnVehiclesChanged(EventId /*id*/, EventInfo* /*info*/) {
    // Only the master writes the counts, so clients do not overwrite each other's "cntr" when they
    // all see the same vehicle come or go.
    if (BattleConnectManager::IsMasterClient()) RecalcCountryMembers();
}

void GameManager::OnJoinFailed(EventId /*id*/, EventInfo* /*info*/) { joinFailed = true; }

void GameManager::BeforeReconnecting(EventId /*id*/, EventInfo* /*info*/) {
    // Ends a pending join, the age check and the spawn, which would otherwise go on acting for the
    // lost connection. The age check starts again only with another `NowImMaster`.
    StopAllRoutines();
    CancelInvoke();
}

void GameManager::OnCreateRoomFailed(const std::string& message) {
    engine::Debug::LogWarning(fmt::format("GameManager: the room was not created: {0}", message));
    GiveUp("CreateRoomFailed");
}

// The connection manager, if there is one, takes over with the cause; otherwise the message is
// shown here and the cause goes unused. It does not stop the calling routine, which has to end
// itself.
void GameManager::GiveUp(const std::string& cause) {
    if (auto* connect = BattleConnectManager::Instance()) {
        connect->ToHangar(cause);
        return;
    }
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("NTPConnectionError"));
    ReturnToHangar();
}
