// `GoldRush`: the optional rule of a battle in which prolongations feed a pot that the leader
// carries. This is its switch, which the battle controller turns on for a battle when the server
// allows the rule and off when the battle ends; the state of the current battle is replaced at each
// activation and left in place when switched off. Static; main thread only.
#pragma once

#include <cstdint>
#include <memory>

class GoldRush {
public:
    static constexpr std::int32_t MAX_AWARD = 90;

    // The current battle's state, or null before the first activation.
    static GoldRush* Instance() { return s_instance.get(); }
    static bool Activated() { return s_activated; }
    // A fresh state (no pot, no leader, no permission), the rule on.
    static void ActivateForBattle();
    static void Disactivate();

    std::int32_t currentStake = 0;
    std::int32_t leader = 0;
    bool awardPermission = false;

private:
    inline static std::unique_ptr<GoldRush> s_instance;
    inline static bool s_activated = false;
};
