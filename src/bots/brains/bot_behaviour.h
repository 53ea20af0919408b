// `BotBehaviour`: the personality of a bot: how it picks a target, how long it waits between
// searches, how quickly it fires and how it answers a hit. The base keeps the spared vehicles of a
// free-for-all battle (bros: the bot's own country) until one attacks it, and forgives the attacker
// after `broForgivenessTimeout`; the forgiveness routines run on the battle controller and hold
// only a weak handle, so they end untouched once the brain is gone. A brain owns one of each kind
// (bot_behaviours.h); main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "src/core/event_id.h"

class BotAI;
class EventInfo;
class VehicleController;

class BotBehaviour : public std::enable_shared_from_this<BotBehaviour> {
public:
    explicit BotBehaviour(BotAI& brain);
    virtual ~BotBehaviour();
    BotBehaviour(const BotBehaviour&) = delete;
    BotBehaviour& operator=(const BotBehaviour&) = delete;

    // Outside team battles starts the loop that redraws `HumanTargetPreference` (once the
    // behaviour is held by a shared pointer).
    void StartSettingHumanTargetPreference();

    // Seconds, drawn afresh at every read.
    virtual float FindingTargetDelay() const = 0;
    virtual float FindingPosDelay() const = 0;
    virtual float FireDelay() const = 0;
    virtual void OnVehicleLeftTheGame(EventId id, EventInfo* info);
    virtual void OnVehicleKilled(EventId id, EventInfo* info);
    virtual void OnDamage(std::int32_t attackerId);
    virtual engine::Routine Shoot();
    virtual void FindTarget() = 0;

    // `TankTakesDamage` forwarded by the brain.
    void OnBotTakesDamage(EventId id, EventInfo* info);
    void OnBonusDestroyed(EventId id, EventInfo* info);
    // A shot of `attacker` hit a crit zone of the bot.
    void OnCritHit(VehicleController& attacker);
    void CheckAttacker(std::int32_t attackerId);
    void ForgiveBro(std::int32_t broId);
    // The vehicle must be spared: a free-for-all, the bot's country and no unforgiven attack.
    bool CheckIfBro(const VehicleController& potentialTarget) const;

    BotAI* GetBotAI() const { return m_brain; }
    bool HumanTargetPreference() const { return m_humanTargetPreference; }
    void SetHumanTargetPreference(bool value) { m_humanTargetPreference = value; }
    float MainWeaponReloadTime() const { return m_mainWeaponReloadTime; }
    void SetMainWeaponReloadTime(float value) { m_mainWeaponReloadTime = value; }

protected:
    // The registered vehicle of that player, or null.
    static VehicleController* VehicleOf(std::int32_t playerId);
    bool IsSameCountry(const VehicleController& vehicle) const;
    // Sets the attacker as the target, requests revenge and a destination around it.
    void TakeRevenge(VehicleController& attacker);
    // A chased target (one-shot or revenge) that was killed or left: cleared, back to normal.
    void DropChasedTarget(std::int32_t playerId);

    engine::Ref<VehicleController> myVehicle;

private:
    static engine::Routine BroForgivenessRoutine(std::weak_ptr<BotBehaviour> behaviour, std::int32_t broId,
                                                 float timeout);
    static engine::Routine SetTargetPreference(std::weak_ptr<BotBehaviour> behaviour, float period);

    // A bro who attacked the bot, until its forgiveness routine ends.
    struct BroAttack {
        std::int32_t broId;
        engine::RoutineHandle forgiveness;
    };
    bool IsUnforgiven(std::int32_t broId) const;

    BotAI* m_brain;
    // Room for every player of the room, so a hit in battle adds no entry storage.
    std::vector<BroAttack> m_broAttacks;
    bool m_humanTargetPreference = false;
    float m_mainWeaponReloadTime = 0.0f;
};
