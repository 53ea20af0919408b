// `AircraftBotController`: the bot aircraft. On the master its brain (`AircraftBotAI`) flies and
// fights it through the aircraft's own flight model, aiming, locks and weapons; elsewhere a
// placeholder brain moves the copy from the state stream. Its frame is the brain's update and the
// speed step alone (no inactivity watch, turn back or copy bursts); its missile lock takes three
// times the player's; out of the playable box it turns back without a warning. Owned by its
// object; main thread only.
#pragma once

#include <memory>
#include <optional>

#include "src/bots/brains/aircraft_bot_ai.h"
#include "src/vehicles/air_sea/aircraft_controller.h"

class AircraftBotController : public AircraftController {
public:
    static constexpr float MISSILE_AIMING_DURATION_MULTIPLIER = 3.0f;
    static constexpr float BOT_STABILIZATION_INPUT_THRESHOLD = 0.2f;

    BotAI* GetBotAI() const override { return aircraftBotAI.get(); }
    // The brain's controls; neutral without a brain.
    bool FireInput() const override { return aircraftBotAI != nullptr && aircraftBotAI->FireButtonPressed(); }
    float XAxisControl() override { return aircraftBotAI != nullptr ? aircraftBotAI->XAxisControl() : 0.0f; }
    float YAxisControl() override { return aircraftBotAI != nullptr ? aircraftBotAI->YAxisControl() : 0.0f; }
    float ThrottleLevelInputAxis() const override {
        return aircraftBotAI != nullptr ? aircraftBotAI->ThrottleLevelInputLevelInputAxis() : 0.0f;
    }
    // The brain decides when the cannon fires.
    bool IsRequirePrimaryFire() override { return FireInput(); }
    float MissileAimingDuration() const override;
    float StabilizationInputThreshold() const override { return BOT_STABILIZATION_INPUT_THRESHOLD; }

    // The aircraft's set-up, then a placeholder brain on every client but the master.
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    // A working brain, its own out-of-map watch, then the base's bot set-up.
    void ReanimateBot() override;
    void OnVehicleTakesDamage(EventId id, EventInfo* info) override;
    void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) override;

    std::unique_ptr<AircraftBotAI> aircraftBotAI;

protected:
    void Update() override;
    // Withdraws the spawn event and lets the brain unsubscribe before the vehicle goes.
    void OnDestroy() override;
    // Outside the playable box and flying away: the turn toward the centre.
    engine::Routine CheckOutOfMap() override;

private:
    std::optional<engine::RoutineHandle> outOfMapRoutine;
};
