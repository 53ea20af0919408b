/*
 * Turns network callbacks into a connection state and local dispatcher events. Awake publishes the
 * instance and registers it for callbacks; OnDestroy undoes both. In a normal start the state
 * moves from Connected to InRoom to InBattle, the last step coming from the MainTankAppeared event
 * and not from the network. Later callbacks read that state to tell a chosen exit, a failed
 * reconnect attempt and a lost connection apart.
 */
#include "src/battle/battle_connect_manager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/server/manager.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(BattleConnectManager);

namespace {

BattleConnectManager* g_battleConnectManager = nullptr;
std::vector<net::NetCallbacks*> g_netMessageTargets;

void SendLocal(EventId id, EventInfo* info = nullptr) { Dispatcher::SendLocalEvent(id, info); }

}  // namespace

BattleConnectManager* BattleConnectManager::Instance() { return g_battleConnectManager; }

bool BattleConnectManager::IsMasterClient() { return BattleState::IsMasterClient(); }

void BattleConnectManager::AddNetMessageTarget(net::NetCallbacks* target) {
    if (target == nullptr) return;
    // The list holds each target once, however often it is added, so one removal is enough to
    // forget it.
    if (std::ranges::find(g_netMessageTargets, target) == g_netMessageTargets.end()) g_netMessageTargets.push_back(target);
    net::Network::AddCallbackTarget(target);
}

void BattleConnectManager::RemoveNetMessageTarget(net::NetCallbacks* target) {
    std::erase(g_netMessageTargets, target);
    net::Network::RemoveCallbackTarget(target);
}

void BattleConnectManager::ClearNetMessageTargets() {
    for (net::NetCallbacks* target : g_netMessageTargets) net::Network::RemoveCallbackTarget(target);
    g_netMessageTargets.clear();
}

bool BattleConnectManager::IsEnabled() const { return GameData::isReconnectEnabled && !net::Network::OfflineMode(); }

bool BattleConnectManager::Reconnecting() const {
    // ReconnectNeeded counts too, so the answer stays true between a failed attempt and the next
    // one.
    return state == CatcherState::Reconnecting || state == CatcherState::ReconnectNeeded;
}

void BattleConnectManager::StoreValue(std::string name, net::Value value) {
    storeForReconnect.insert_or_assign(std::move(name), std::move(value));
}

const net::Value* BattleConnectManager::GetStoredValue(std::string_view name) const {
    const auto found = storeForReconnect.find(std::string(name));
    // The pointer leads into the map itself: storing again under the same name changes the value
    // seen through it, while adding other names leaves it valid.
    return found != storeForReconnect.end() ? &found->second : nullptr;
}

void BattleConnectManager::Awake() {
    RespawnAfterReconnect = false;
    LastRoomName.clear();
    MyLastTankData.reset();
    MyLastPlayerStat.reset();
    FirstConnect = true;
    g_battleConnectManager = this;
    AddNetMessageTarget(this);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &BattleConnectManager::OnMainTankAppeared}, 3);
    SubscribeSeatHandlers(true);
}

void BattleConnectManager::OnDestroy() {
    RemoveNetMessageTarget(this);
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &BattleConnectManager::OnMainTankAppeared});
    SubscribeSeatHandlers(false);
    // Only the current holder clears the pointer, so a manager that woke before this one was
    // destroyed stays reachable.
    if (g_battleConnectManager == this) g_battleConnectManager = nullptr;
}

// Marks the exit as chosen, so a following OnLeftRoom sends LeftRoom.
void BattleConnectManager::OnApplicationQuit() { state = CatcherState::ForcedDisconnect; }

void BattleConnectManager::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    state = CatcherState::InBattle;
    // The room's name is kept here because CurrentRoom can be null once the connection is gone.
    if (const net::Room* room = net::Network::CurrentRoom()) {
        LastRoomName = room->Name;
        playersCount = room->PlayerCount();
    }
}

void BattleConnectManager::OnConnected() { state = CatcherState::Connected; }

void BattleConnectManager::OnRoomListReceived(const std::vector<net::RoomInfo>& /*rooms*/) {
    SendLocal(EventId::NetRoomListReceived);
}

void BattleConnectManager::OnJoinedRoom() {
    state = CatcherState::InRoom;
    if (const net::Room* room = net::Network::CurrentRoom()) playersCount = room->PlayerCount();
    SendLocal(EventId::NetJoinedRoom);
}

void BattleConnectManager::OnCreatedRoom() { AnnounceMastery(true); }

void BattleConnectManager::OnMasterClientSwitched(net::Player& newMaster) {
    // Another player's turn as master rearms the flag. If this client creates the room, loses
    // mastery and regains it, NowImMaster goes out twice, with true and then false.
    if (newMaster.IsLocal) AnnounceMastery(false);
    else masteryAnnounced = false;
}

void BattleConnectManager::AnnounceMastery(bool created) {
    // The room's word alone makes the master, once a tenure: the take-over of the bots runs once.
    if (masteryAnnounced || !net::Network::IsMasterClient()) return;
    // Set before the event goes out, so a handler that leads back here cannot announce the same
    // tenure again.
    masteryAnnounced = true;
    EventInfo_B info(created);
    SendLocal(EventId::NowImMaster, &info);
}

void BattleConnectManager::OnLeftRoom() {
    masteryAnnounced = false;
    // In any other state the exit stays silent, as leaving the room may be part of a drop that a
    // reconnect will mend.
    if (state == CatcherState::ForcedDisconnect) SendLocal(EventId::LeftRoom);
}

void BattleConnectManager::OnPlayerEntered(net::Player& player) {
    if (player.IsLocal) return;
    if (const net::Room* room = net::Network::CurrentRoom()) playersCount = room->PlayerCount();
    EventInfo_I entered(player.ActorNumber);
    SendLocal(EventId::NewPlayerConnected, &entered);
}

// Updates the count, decides the leaver's seat, then tells the rest of the battle. With six
// players listed, playersCount becomes five.
void BattleConnectManager::OnPlayerLeft(net::Player& player) {
    if (player.IsLocal) return;
    // The leaver is still listed while the callbacks run.
    if (const net::Room* room = net::Network::CurrentRoom()) playersCount = room->PlayerCount() - 1;
    if (IsEnabled()) {
        // The seat decision needs the leaver's record, so it is taken before PlayerDisconnected
        // lets handlers react. A leaver without a registered vehicle gets no decision, but the
        // event still goes out.
        const auto vehicle = BattleState::allVehicles.find(player.ActorNumber);
        if (vehicle != BattleState::allVehicles.end() && vehicle->second != nullptr) CatchOthersDisconnect(vehicle->second->data);
    }
    EventInfo_I left(player.ActorNumber);
    SendLocal(EventId::PlayerDisconnected, &left);
}

void BattleConnectManager::OnFailedToConnect(net::DisconnectCause cause) {
    // A failed attempt during a reconnect is not final: the state falls back to ReconnectNeeded
    // and the battle is kept. From any other state the failure leads to the hangar.
    if (state == CatcherState::Reconnecting) {
        state = CatcherState::ReconnectNeeded;
        return;
    }
    engine::Debug::LogWarning(
        fmt::format("BattleConnectManager: failed to connect: {0}", net::DisconnectCauseName(cause)));
    ToHangar(std::string(net::DisconnectCauseName(cause)));
}

void BattleConnectManager::OnConnectionFailed(net::DisconnectCause cause) {
    // Assigned, not counted up: two losses in one battle still read 1. This callback only records;
    // the state is left to OnDisconnected.
    BattleStatisticsManager::BattleStats()["NetDisconnect"] = 1;
    if (auto* server = Http::Manager::Instance()) {
        server->ReportStats("battle", "ConnectionFail",
                            {{"tankId", std::to_string(ProfileInfo::InstalledVehicle())},
                             {"DisconnectCause", std::string(net::DisconnectCauseName(cause))}});
    }
}

void BattleConnectManager::OnJoinRoomFailed(const std::string& /*message*/) {
    // FirstConnect separates a first join, reported as an event, from a return to a room that no
    // longer takes the player, shown as a message. Both end in the hangar.
    if (FirstConnect) SendLocal(EventId::JoinRoomFailed);
    else MessageBox::Show(MessageBox::Type::Hard, Localizer::GetText("NoRoomForReconnect"));
    ToHangar("RoomWasDestroyedWhileReconnecting");
}

void BattleConnectManager::OnDisconnected(net::DisconnectCause /*cause*/) {
    // Mastery ends with the connection, so being named master after a reconnect is announced
    // afresh.
    masteryAnnounced = false;
    OnDropped();
}
