/*
 * Hands out bot ids and layers from the battle's vehicle registry, removes bots, and keeps the
 * static map from player id to brain. A brain enters the map through `RegisterBotAI` once its
 * vehicle has data and leaves it through `ForgetBotAI`; the map holds plain pointers and owns
 * none. Since the map is not tied to a dispatcher, `FindBotAI` answers without an instance, while
 * `IsPlayerBot` then returns false.
 */
#include "src/bots/bot_dispatcher.h"

#include <algorithm>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(BotDispatcher, KR_FIELD(drawBotPaths));

namespace {

bool LayerTaken(std::int32_t layer, const VehicleController* asking) {
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle != nullptr && vehicle != asking && vehicle->OwnLayer() == layer) return true;
    }
    return false;
}

}  // namespace

bool BotDispatcher::IsPlayerBot(std::int32_t playerId) {
    return s_instance != nullptr && s_brains.contains(playerId);
}

std::int32_t BotDispatcher::NextBotId() {
    std::int32_t largest = 0;
    // Ids 3 and 7 give 900; 3, 900 and 902 give 903, so the gap at 901 is not refilled. Null
    // vehicles count too, by their key.
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) largest = std::max(largest, playerId);
    return largest < DEFAULT_BOT_ID ? DEFAULT_BOT_ID : largest + 1;
}

std::int32_t BotDispatcher::GetNewBotLayer(const VehicleController* asking) {
    const std::int32_t first = engine::LayerMask::NameToLayer("Bot1");
    // Relies on the nine bot layers being numbered consecutively from "Bot1".
    for (std::int32_t layer = first; layer < first + 9; ++layer) {
        if (!LayerTaken(layer, asking)) return layer;
    }
    engine::Debug::LogError("Cannot get new bot layer (all layers are busy)");
    return 0;
}

std::int32_t BotDispatcher::BotsCommonMask() { return BattleState::BotLayersMask(); }

std::int32_t BotDispatcher::GetBotsLayerMaskForTeam(std::int32_t teamId) {
    std::int32_t mask = 0;
    const std::int32_t bots = BotsCommonMask();
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || !vehicle->IsBot() || vehicle->data == nullptr || vehicle->data->teamId != teamId) continue;
        // The `& 31` keeps the shift within the mask's width; the `& bots` below drops a bot
        // outside the bot layers, such as one on the fallback layer 0.
        const std::int32_t bit = static_cast<std::int32_t>(1u << (vehicle->OwnLayer() & 31));
        mask |= bit & bots;
    }
    return mask;
}

void BotDispatcher::RemoveBot(VehicleController& bot, bool withGenerationDelay) {
    if (!BattleState::IsMasterClient()) {
        engine::Debug::LogError("Only master can add/remove bots");
        return;
    }
    if (!bot.IsBot()) {
        engine::Debug::LogError("Trying to remove player as a bot! Cancelled.");
        return;
    }
    if (withGenerationDelay && s_instance != nullptr) s_instance->SetGenerationDelayed();
    net::Network::SetRoomProperties({{bot.KeyForHealth, nullptr},
                                     {bot.KeyForDeaths, nullptr},
                                     {bot.KeyForKills, nullptr},
                                     {bot.KeyForScore, nullptr}});
    BotSpawnAnnouncement::Withdraw(bot.NetView().ViewId);
    // The network destroy runs only while the id still resolves to this very view; the local
    // object is destroyed in either case.
    if (net::Network::FindView(bot.NetView().ViewId) == &bot.NetView()) net::Network::Destroy(bot.NetView());
    engine::Object::Destroy(bot.gameObject());
}

void BotDispatcher::RemoveBot(std::int32_t botPlayerId) {
    const auto found = allBots.find(botPlayerId);
    // An unknown id or a null entry is ignored, and this path sets no generation delay.
    if (found != allBots.end() && found->second != nullptr) RemoveBot(*found->second, false);
}

void BotDispatcher::RegisterBotAI(BotAI& brain) {
    const TankData* data = brain.Vehicle().data.get();
    if (data == nullptr) return;
    // The first brain registered under an id keeps it; a second one is logged and left out.
    if (s_brains.contains(data->playerId)) {
        engine::Debug::LogError("Trying to register existing BotAI!");
        return;
    }
    s_brains[data->playerId] = &brain;
}

void BotDispatcher::ForgetBotAI(const BotAI& brain) {
    // Matches by pointer, not by player id, so it works without the vehicle's data and cannot drop
    // another brain that holds the same id.
    std::erase_if(s_brains, [&brain](const auto& entry) { return entry.second == &brain; });
}

void BotDispatcher::BotUnsubscribes(BotAI& brain) { brain.UnsubscribeHandlers(); }

BotAI* BotDispatcher::FindBotAI(std::int32_t botId) {
    const auto found = s_brains.find(botId);
    return found == s_brains.end() ? nullptr : found->second;
}

engine::Vector3 BotDispatcher::EnemiesEpicenter() {
    // Without a dispatcher the result is a default vector, which callers cannot tell from a real
    // epicentre of that value.
    return s_instance != nullptr ? s_instance->enemiesEpicenter : engine::Vector3{};
}

engine::Vector3 BotDispatcher::FriendsEpicenter() {
    return s_instance != nullptr ? s_instance->friendsEpicenter : engine::Vector3{};
}
