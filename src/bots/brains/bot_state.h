// `BotState` and its six kinds: the state a brain is in. Starting one lets the brain react
// (`OnStateChange`), pauses or resumes each of the brain's nine periodic routines by the state's row
// of the table, and replaces the brain's per-frame routine with the state's own. States switch only
// through `BotAI::SetState`. Owned by their brain; main thread only.
#pragma once

class BotAI;
class VehicleController;

class BotState {
public:
    explicit BotState(BotAI& brain);
    virtual ~BotState() = default;
    BotState(const BotState&) = delete;
    BotState& operator=(const BotState&) = delete;

    // Called by `BotAI::SetState` each time the state starts, also when it was current already.
    virtual void OnStart();

protected:
    // Which of the nine routines run while this state is in force.
    struct RoutineRow {
        bool bonusSearch, closestEnemy, oneShotEnemy, stuckCheck, targetChoice, destination, pathUpdate, aiming,
            shooting;
    };
    // Pauses or resumes the controllers in the row's order.
    void ApplyRoutines(const RoutineRow& row);

    BotAI& botAI;
    VehicleController& thisVehicle;
};

class NormalState final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
};

class StuckState final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
};

class StopState final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
};

// Without a bonus to go for it returns at once to the saved state.
class TakingBonusState final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
};

class RevengeState final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
};

class OneShotKillState final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
};
