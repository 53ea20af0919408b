// Bots on a change of master: the new master takes them over (their bodies simulate again, their
// brains start), the old one hands them over; and a bot copy's statistics from the room.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_player_properties.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bot_services.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Moves bots between clients when the master role changes and reads their statistics back from
// room properties. OnIamMaster makes the body simulate, raises its mass and starts the brain;
// OnSwitchMasterFromMe unsubscribes the brain on the client giving up the role.
// SetStartBotProperties writes the starting values under the bot's own keys, which
// CheckAllBotStats and TryGetBotParams read later.
constexpr float kTakenOverMassFactor = 100.0f;

// Returns null alike for no room, an absent key and a null value, so callers need a single check.
// The pointer refers into the room's own properties and is not to be kept.
const net::Value* RoomValue(std::string_view key) {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return nullptr;
    const net::Value* value = room->CustomProperties.Find(key);
    return value != nullptr && !value->IsNull() ? value : nullptr;
}

}  // namespace

void VehicleController::OnIamMaster(EventId /*id*/, EventInfo* /*info*/) {
    if (!IsBot()) return;
    if (rb) {
        // The body leaves kinematic mode before ReanimateBot starts the brain, so the brain drives
        // a body that already responds to forces.
        rb->SetIsKinematic(false);
        rb->SetCollisionDetectionMode(physics::CollisionDetectionMode::ContinuousDynamic);
    }
    ReanimateBot();
    if (BotAI* brain = GetBotAI()) UpwardLink<VehicleBotServices>::Get().RegisterBotAI(*brain);
}

void VehicleController::ReanimateBot() {
    if (rb) {
        // Scaled from the template's mass, so a master role that comes back does not compound it.
        if (m_massBeforeTakeOver < 0.0f) m_massBeforeTakeOver = rb->mass();
        rb->SetMass(m_massBeforeTakeOver * kTakenOverMassFactor);
    }
    if (BotAI* brain = GetBotAI()) UpwardLink<VehicleBotServices>::Get().StartBrain(*this, *brain);
}

void VehicleController::OnSwitchMasterFromMe(EventId /*id*/, EventInfo* /*info*/) {
    BotAI* brain = GetBotAI();
    if (!IsBot() || brain == nullptr) return;
    if (GameData::IsGame(Game::Ugrastan) && rb) rb->SetIsKinematic(true);
    UpwardLink<VehicleBotServices>::Get().BotUnsubscribes(*brain);
}

void VehicleController::SetStartBotProperties() {
    net::Network::SetRoomProperties(
        {{KeyForHealth, MaxArmor()}, {KeyForScore, 0}, {KeyForKills, 0}, {KeyForDeaths, 0}});
}

// A missing property sets the statistic to 0 instead of leaving the old value; one of another type
// does the same and is logged.
void VehicleController::CheckBotStat(std::string_view key, std::int32_t& statistic) {
    const net::Value* value = RoomValue(key);
    const std::int32_t* number = value != nullptr ? value->Get<std::int32_t>() : nullptr;
    if (value != nullptr && number == nullptr) Log(fmt::format("room property \"{0}\" is no int32", key));
    statistic = number != nullptr ? *number : 0;
}

void VehicleController::CheckAllBotStats() {
    if (net::Network::CurrentRoom() == nullptr || statistics == nullptr) return;
    CheckBotStat(KeyForScore, statistics->score);
    CheckBotStat(KeyForDeaths, statistics->deaths);
    CheckBotStat(KeyForKills, statistics->kills);
}

// Bot health is stored in the room under the bot's own key, so it is passed on as "hl", the key
// PublishHealth uses for players, and takes the same road as a player's change.
void VehicleController::TryGetBotParams() {
    const net::Value* health = RoomValue(KeyForHealth);
    if (health == nullptr || data == nullptr) return;
    UpwardLink<BattlePlayerProperties>::Get().OnPlayerPropertiesChanged(data->playerId, {{"hl", *health}});
}

// Works as a one-time refresh: the first change of room properties updates the statistics and
// schedules the unsubscription.
void VehicleController::RoomPropsChanged(EventId /*id*/, EventInfo* /*info*/) {
    CheckAllBotStats();
    StartRoutine(ForgetPropsChanged());
}

engine::Routine VehicleController::ForgetPropsChanged() {
    // Waiting a frame lets the current delivery finish before the handler is removed; changes
    // arriving in that same frame are still handled.
    co_yield engine::NextFrame{};
    Dispatcher::Unsubscribe(EventId::NetRoomCustomPropertiesChanged, {this, &VehicleController::RoomPropsChanged});
}
