// `VehicleBotsLink`: the bot dispatcher's and the brains' answers to a bot vehicle, installed for
// the vehicles by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/vehicles/base/vehicle_bot_services.h"

class VehicleBotsLink : public VehicleBotServices {
public:
    std::int32_t GetNewBotLayer(const VehicleController& bot) override;
    std::int32_t GetBotsLayerMaskForTeam(std::int32_t teamId) override;
    void RemoveBot(VehicleController& bot, bool withGenerationDelay) override;
    void RegisterBotAI(BotAI& brain) override;
    void BotUnsubscribes(BotAI& brain) override;
    void StartBrain(VehicleController& bot, BotAI& brain) override;
};
