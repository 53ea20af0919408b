// `HelicopterBotController`: the bot helicopter. On the master its brain (`HelicopterBotAI`) flies
// and fights it through the helicopter's own physics step, aiming and weapons; elsewhere a
// placeholder brain stands in and the copy follows the state stream. Its frame is the brain's
// update alone; only consumables' effects act on it; its map-centre watch only measures. Without
// a brain it does nothing. Owned by its object; main thread only.
#pragma once

#include <memory>
#include <optional>

#include "src/bots/brains/helicopter_bot_ai.h"
#include "src/vehicles/air_sea/helicopter_controller.h"

class HelicopterBotController : public HelicopterController {
public:
    BotAI* GetBotAI() const override { return helicopterBotAI.get(); }
    // The brain's controls; neutral without a brain.
    bool FireButtonPressed() override { return helicopterBotAI != nullptr && helicopterBotAI->FireButtonPressed(); }
    float XAxisControl() override { return helicopterBotAI != nullptr ? helicopterBotAI->XAxisControl() : 0.0f; }
    float YAxisControl() override { return helicopterBotAI != nullptr ? helicopterBotAI->YAxisControl() : 0.0f; }
    float XAxisAltControl() override { return helicopterBotAI != nullptr ? helicopterBotAI->XAxisAltControl() : 0.0f; }
    float YAxisAltControl() override { return helicopterBotAI != nullptr ? helicopterBotAI->YAxisAltControl() : 0.0f; }
    // No window, target or enable test applies to a bot.
    bool IsRequirePrimaryFire() override { return FireButtonPressed(); }
    bool IsRequireSecondaryFire() const override {
        return helicopterBotAI != nullptr && helicopterBotAI->FireButtonPressed();
    }

    // The helicopter's set-up, then a placeholder brain on every client but the master.
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    // A working brain, the map-centre watch, then the base's bot set-up.
    void ReanimateBot() override;
    void OnVehicleTakesDamage(EventId id, EventInfo* info) override;
    void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) override;
    // Measures the way to the map centre for the brain every `checkOutOfMapDelay` seconds.
    engine::Routine CheckOutOfMap() override;

    std::unique_ptr<HelicopterBotAI> helicopterBotAI;

protected:
    void Update() override;
    // Withdraws the spawn event and lets the brain unsubscribe before the vehicle goes.
    void OnDestroy() override;

private:
    std::optional<engine::RoutineHandle> outOfMapRoutine;
};
