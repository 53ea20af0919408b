/*
 * Builds a battle around this client and one scripted peer, and moves it by hand: `Run` advances
 * `now`, the clock the room reads, and services the network. The constructor installs the room and
 * links before it creates the dispatcher and the battle. `Join` then puts both clients into one
 * room, and the spawn helpers enter vehicles in `BattleState::allVehicles`. The destructor gives
 * back the global network and game data that a test changed.
 */
#include "tests/vehicles/support/vehicle_fixture.h"

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"

namespace kr_test {

// The room reads `now` through the callback. `now` is declared before `room`, so it already holds
// 0 when the room is built.
VehicleTest::VehicleTest() : room([this] { return now; }, 0.01) {
    room.Install();
    net::Network::SetAppId("app");
    net::Network::SetAuthUserId("me");
    LinksInstaller::Install();
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
}

VehicleTest::~VehicleTest() {
    net::Network::Reset();
    net::CustomTypes::Clear();
    ProfileInfo::accomplishedTutorials = m_savedTutorials;
    GameData::gameModes = m_savedModes;
    GameData::SetMode(m_savedMode);
}

void VehicleTest::Run(double seconds) {
    // Ten additions of 0.01 can end a hair below 0.1; the 1e-9 of slack keeps that rounding from
    // adding an eleventh step.
    for (const double end = now + seconds; now < end - 1e-9;) {
        now += 0.01;
        net::Network::Service();
    }
}

// The creator's request needs its own `Run` before the other client asks to join, or there is no
// room to find yet. `myPlayerId` is read last because the actor number is only known once this
// client is in the room.
void VehicleTest::Join(bool peerIsMaster) {
    peer = &room.AddPeer("a", "app", "v1");
    net::Network::Connect("v1");
    Run(0.1);
    if (peerIsMaster) {
        peer->CreateRoom("r", net::RoomOptions{});
        Run(0.1);
        net::Network::JoinRoom("r");
    } else {
        net::Network::CreateRoom("r", net::RoomOptions{});
        Run(0.1);
        peer->JoinRoom("r");
    }
    Run(0.1);
    battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;
}

namespace {

void Fill(VehicleController* vehicle, std::int32_t playerId, std::int32_t teamId, std::string clanName, int viewId,
          int owner) {
    vehicle->data = std::make_shared<TankData>();
    vehicle->data->playerId = playerId;
    vehicle->data->teamId = teamId;
    vehicle->data->clanName = std::move(clanName);
    vehicle->data->maxArmor = 100;
    vehicle->data->armor = 100;
    vehicle->statistics = std::make_shared<PlayerStat>();
    vehicle->NetView().ViewId = viewId;
    vehicle->NetView().OwnerActorNr = owner;
    vehicle->SetPropertyKeys();
    // Assignment, so a second vehicle with the same id replaces the first in the map.
    BattleState::allVehicles[playerId] = vehicle;
}

TestVehicle* Make(std::int32_t playerId, std::int32_t teamId, std::string clanName, int viewId, int owner) {
    auto* vehicle = engine::GameObject::Create("Vehicle" + std::to_string(playerId))->AddComponent<TestVehicle>();
    Fill(vehicle, playerId, teamId, std::move(clanName), viewId, owner);
    return vehicle;
}

// Outside a room this client has no actor number; player views still need an owner.
std::int32_t OwnerOf(std::int32_t actor) {
    // The actor asked for wins, then the local number, then 1. With the usual positive actor
    // numbers the result is not 0, the owner `SpawnBot` uses for room-owned views.
    const std::int32_t local = net::Network::LocalPlayer().ActorNumber;
    return actor != 0 ? actor : (local != 0 ? local : 1);
}

}  // namespace

TestVehicle* VehicleTest::Spawn(std::int32_t playerId, std::int32_t teamId, std::string clanName, std::int32_t actor) {
    const std::int32_t owner = OwnerOf(actor);
    // Owner 2 with player 7 gives view 200007, so views of different owners stay apart while
    // player ids are below 100000.
    return Make(playerId, teamId, std::move(clanName), owner * 100000 + playerId, owner);
}

void VehicleTest::SetUpPlayerVehicle(VehicleController& vehicle, std::int32_t playerId, std::int32_t teamId,
                                     std::int32_t actor) {
    const std::int32_t owner = OwnerOf(actor);
    Fill(&vehicle, playerId, teamId, {}, owner * 100000 + playerId, owner);
}

TestVehicle* VehicleTest::SpawnBot(std::int32_t playerId, std::int32_t teamId) {
    return Make(playerId, teamId, {}, playerId, 0);
}

void VehicleTest::SetMode(std::int32_t mode) {
    const auto wanted = static_cast<GameData::GameMode>(mode);
    // The finished tutorial and the one-entry mode list must be in place before
    // `GameData::SetMode` is asked for the mode.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    GameData::gameModes = std::vector{wanted};
    GameData::SetMode(wanted);
}

void VehicleTest::MakeMine(TestVehicle* vehicle) {
    // Set before the event goes out, so that its handlers already find the vehicle.
    battle->myVehicle = vehicle;
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
}

void VehicleTest::FromPeer(EventId id, const EventInfo& info) {
    net::Writer out;
    // The event is written in the dispatcher's own wire form. `peer` is null until `Join`, which
    // has to come first.
    Dispatcher::NetEventAdapter::WriteBody(out, static_cast<std::int32_t>(id), &info);
    net::CustomValue body;
    body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
    body.bytes = out.Take();
    peer->RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), net::RaiseEventOptions{});
    Run(0.1);
}

std::vector<std::int32_t> VehicleTest::EventIds(const net::ScriptedPeer& peer) {
    std::vector<std::int32_t> ids;
    for (const net::EventMessage& e : peer.Events()) {
        const auto* custom = e.Content.Get<net::CustomValue>();
        if (e.Code != 1 || custom == nullptr || custom->bytes.size() < 4) continue;
        // The id leads the body, low byte first: 44, 1, 0, 0 reads as 44 + 256 = 300.
        ids.push_back(custom->bytes[0] | custom->bytes[1] << 8 | custom->bytes[2] << 16 | custom->bytes[3] << 24);
    }
    return ids;
}

}  // namespace kr_test
