// `BotAI`: the brain a bot vehicle owns. On the master it handles the battle's events for its bot
// (kills, damage, vehicles leaving, bonuses gone) and starts one second after a take-over. Owned by
// its vehicle; main thread only.
#pragma once

#include "platform/engine/routine.h"
#include "src/core/event_id.h"

class VehicleController;
class EventInfo;

class BotAI {
public:
    explicit BotAI(VehicleController& vehicle) : m_vehicle(vehicle) {}
    virtual ~BotAI();

    VehicleController& Vehicle() const { return m_vehicle; }
    // Past its delayed start: driving, aiming and firing.
    bool IsStarted() const { return m_started; }

    // Waits one second, then puts the brain into its normal state.
    engine::Routine DelayAndStartBot();

    void SubscribeHandlers();
    void UnsubscribeHandlers();

    virtual void OnBotBehaviourVehicleKilled(EventId /*id*/, EventInfo* /*info*/) {}
    virtual void OnBotBehaviourTakesDamage(EventId /*id*/, EventInfo* /*info*/) {}
    virtual void OnBotBehaviourVehicleLeft(EventId /*id*/, EventInfo* /*info*/) {}
    virtual void OnBotBehaviourBonusDestroyed(EventId /*id*/, EventInfo* /*info*/) {}

private:
    VehicleController& m_vehicle;
    bool m_started = false;
};
