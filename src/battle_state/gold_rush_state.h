// `GoldRushState`: the gold rush of the current battle as vehicles, weapons and the battle read
// it: the pot, the leader who carries it and whether this client's leader may win it, shared
// through the room properties "stake", "goldLeader" and "awardPermission". Reads answer 0, 0 and
// false and writes do nothing while the rule is off. `GoldRush` (the battle's) derives from it and
// adds the stakes and the end of a leader's battle. Static; main thread only.
#pragma once

#include <cstdint>
#include <memory>

class GoldRushState {
public:
    static constexpr std::int32_t MAX_AWARD = 90;

    virtual ~GoldRushState() = default;

    // The current battle's state, or null before the first activation.
    static GoldRushState* Instance() { return s_instance.get(); }
    static bool Activated() { return s_activated; }

    static std::int32_t TotalStake();
    // A pot of 0 also clears the permission and the leader.
    static void SetTotalStake(std::int32_t value);
    static std::int32_t Leader();
    static void SetLeader(std::int32_t playerId);
    static bool AwardPermission();
    static void SetAwardPermission(bool value);

    std::int32_t currentStake = 0;
    std::int32_t leader = 0;
    bool awardPermission = false;

protected:
    GoldRushState() = default;
    // `state` replaces the current one and the rule is on.
    static void Activate(std::unique_ptr<GoldRushState> state);
    static void SetActivated(bool value) { s_activated = value; }

private:
    // The top panel's section shows for an own leader allowed to win.
    static void SwitchPanel();

    inline static std::unique_ptr<GoldRushState> s_instance;
    inline static bool s_activated = false;
};
