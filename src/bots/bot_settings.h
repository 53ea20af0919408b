// `BotSettings`: the bot brains' tuning values (distances, chances, timeouts, random ranges), one
// component per battle on the "BotSettings" template of the title's "vehicles" bundle. The one in use
// is `Instance`: the loaded template's, or any created in a scene, until it is destroyed. The values
// never change at run time. Main thread only.
#pragma once

#include <typeinfo>

#include "platform/engine/behaviour.h"
#include "platform/engine/task.h"
#include "src/bots/delay_range.h"

class BotSettings : public engine::Behaviour {
public:
    static BotSettings* Instance() { return s_instance; }
    // Loads the template and makes its component `Instance`; without one, logs "BotSettings wasn't
    // loaded!" and leaves `Instance` as it was.
    static engine::Task<> AssetLoading();
    // `Instance` as a T; null without one, std::bad_cast when it is of another type.
    template <class T>
    static T* GetInstanceOfType() {
        if (s_instance == nullptr) return nullptr;
        T* settings = dynamic_cast<T*>(s_instance);
        if (settings == nullptr) throw std::bad_cast();
        return settings;
    }

    void Awake() override;
    void OnDestroy() override;

    float clearWaypointSqrDistance = 1.0f;
    DelayRange stopSqrDistanceToOtherVehicles;
    float stuckAngle = 0.0f;
    DelayRange timesToStuck;
    DelayRange timesToMoveBack;
    DelayRange moveBackSpeeds;
    DelayRange pathUpdateDelays;
    DelayRange revengeDelays;
    DelayRange revengeTimes;
    DelayRange findingPosDelaysTarget;
    DelayRange findingPosDelaysFighter;
    DelayRange findingPosDelaysAgressor;
    DelayRange findingPosDelaysTutorial;
    DelayRange findingTargetDelaysTarget;
    DelayRange findingTargetDelaysFighter;
    DelayRange findingTargetDelaysAgressor;
    DelayRange seekingBonusDelays;
    float stuckVelocitySqrMagnitude = 2.0f;
    float stuckMinSqrDistanceToOtherVehicle = 5.0f;
    float bonusSeekingRadius = 20.0f;
    float targetBotRevengeChance = 85.0f;
    float oneShotTargetCheckDistance = 20.0f;
    float broForgivenessTimeout = 40.0f;
    float setTargetPreferenceDelay = 15.0f;

private:
    inline static BotSettings* s_instance = nullptr;
};
