// `VehicleBotServices`: what a bot vehicle asks of the bot dispatcher and its brain, reached through
// `UpwardLink` (the bots install it). The defaults stand for "no bots in this program": no free
// layer, nothing to register or start. Main thread only.
#pragma once

#include <cstdint>

class VehicleController;
class BotAI;

class VehicleBotServices {
public:
    virtual ~VehicleBotServices() = default;
    // A layer among "Bot1" to "Bot9" that no other vehicle holds; 0 when all are taken.
    virtual std::int32_t GetNewBotLayer(const VehicleController& /*bot*/) { return 0; }
    // The own layers of the bots of that team.
    virtual std::int32_t GetBotsLayerMaskForTeam(std::int32_t /*teamId*/) { return 0; }
    // Master only: clears the bot's room statistics and destroys its network object.
    virtual void RemoveBot(VehicleController& /*bot*/, bool /*withGenerationDelay*/) {}
    virtual void RegisterBotAI(BotAI& /*brain*/) {}
    // Removes the brain's event handlers.
    virtual void BotUnsubscribes(BotAI& /*brain*/) {}
    // Subscribes the brain's event handlers and runs its delayed start on the vehicle.
    virtual void StartBrain(VehicleController& /*bot*/, BotAI& /*brain*/) {}
};
