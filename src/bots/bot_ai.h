// `BotAI`: the brain of one bot vehicle on the master. It never moves the vehicle: it writes the
// control outputs (two axes, two alternative axes, the turret axis, the fire buttons) that the bot
// vehicle's controller returns in place of a player's input. It holds the state stack, the four
// behaviours, the nine pausable periodic routines, the target and the destination; the movement
// itself is the vehicle kind's (the pure virtual slots). The frame's routines and searches are in
// brains/bot_ai_routines.cpp. Owned by its vehicle's controller, which calls it every frame; main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/vector3.h"
#include "src/battle_state/bot_behaviours.h"
#include "src/core/event_id.h"

class VehicleController;
class EventInfo;
class RoutineController;
class TankData;
class BotState;
class BotBehaviour;
namespace engine {
class Component;
}

class BotAI {
public:
    // Saved states beyond this drop the oldest one (each bonus pass that still sees its bonus saves one).
    static constexpr std::size_t kStateStackCapacity = 32;

    explicit BotAI(VehicleController& vehicle);
    virtual ~BotAI();
    BotAI(const BotAI&) = delete;
    BotAI& operator=(const BotAI&) = delete;

    // Raised with the new target whenever `Target` changes.
    engine::Event<VehicleController*> TargetChanged;

    // --- Set-up (the vehicle's controller: construct, Init, SubscribeHandlers, DelayAndStartBot,
    // StartBotAICoroutines) ---
    // Draws the per-bot values, then builds the behaviours (making `behaviour` current) and states.
    virtual void Init(BotBehaviours behaviour);
    void StartBotAICoroutines();
    // Waits one second, then requests `NormalState` without saving.
    engine::Routine DelayAndStartBot();
    // Past its delayed start.
    bool IsStarted() const { return m_started; }
    void MarkStarted() { m_started = true; }
    void SubscribeHandlers();
    void UnsubscribeHandlers();
    // The vehicle is being destroyed: its handlers go through the dispatcher.
    void OnBotDestroy();

    // --- The state stack ---
    // Master only, with an own vehicle in the battle; a request without saving returns to the saved state.
    void SetState(BotState* newState, bool saveCurrentState);
    // Replaces the per-frame routine of the state in force.
    void ResetUpdatingCoroutine(engine::Routine routine);
    std::size_t SavedStateCount() const { return m_stackSize; }
    // The saved state on top of the stack, or null.
    BotState* SavedState() const;

    // --- Per frame (the owner) ---
    virtual void MyBotUpdate();
    // The clone update where this client does not own the vehicle.
    void OthersBotUpdate();
    void ReloadWeapons();
    virtual void CheckIfFireNeed();
    // Whether the bot stays: the master removes a bot past its kick time.
    bool CheckBotLifetime();

    // --- Events ---
    // The owner's reaction to `TankTakesDamage` of the bot, after the vehicle applied the damage.
    void OnBotTakesDamage(EventId id, EventInfo* info);
    void OnBotBehaviourTakesDamage(EventId id, EventInfo* info);
    void OnBotBehaviourVehicleKilled(EventId id, EventInfo* info);
    void OnBotBehaviourVehicleLeft(EventId id, EventInfo* info);
    void OnBotBehaviourBonusDestroyed(EventId id, EventInfo* info);

    // --- Routines and searches (brains/bot_ai_routines.cpp) ---
    engine::Routine Aiming();
    engine::Routine GettingClosestVehicle();
    engine::Routine GettingClosestBonus();
    engine::Routine FindingOneShotEnemyVehicle();
    engine::Routine FindingTarget();
    virtual engine::Routine Shooting();
    // Not started: a weapon readiness that lags (70 % ready) and a behaviour redrawn every 30 to 39 s.
    engine::Routine FireLagging();
    engine::Routine RandomlyChangingBehaviour();
    // Clears and may set `Target` when the closest enemy is within the stop distance.
    VehicleController* GetClosestEnemyVehicle();
    VehicleController* FindWeakestEnemyVehicle();
    // The first enemy that one shot kills within `oneShotTargetCheckDistance`, or null.
    VehicleController* FindOneShotEnemyVehicle();
    virtual engine::Component* GetClosestBonus();
    bool CheckIfHumanTargetPreference(const VehicleController& vehicle) const;
    // A destination around the target and a path to it.
    void GetDirectionsToTarget();
    // Whether the searches may pick `vehicle` (the enemy filter without availability and preference).
    bool IsEnemyCandidate(const VehicleController* vehicle) const;

    // --- The vehicle kind's slots ---
    virtual engine::Routine CheckingIfStuck() = 0;
    // Looks for a destination again after each behaviour's delay (1 s without a behaviour).
    virtual engine::Routine FindingPosition();
    virtual void OnStateChange() = 0;
    virtual engine::Vector3 FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) = 0;
    virtual void Move(bool forwards) = 0;
    virtual void Move(float speed, float rotSpeed) = 0;
    virtual engine::Routine NormalStateUpdating() = 0;
    virtual engine::Routine OneShotStateUpdating() = 0;
    virtual engine::Routine RevengeStateUpdating() = 0;
    virtual engine::Routine StopStateUpdating() = 0;
    virtual engine::Routine StuckStateUpdating() = 0;
    virtual engine::Routine TakingBonusStateUpdating() = 0;
    virtual engine::Routine PathUpdating() = 0;
    virtual bool RotateToWaypoint() = 0;
    virtual engine::Routine Fire() = 0;
    virtual bool FindPath() = 0;
    virtual void OnTargetChanged(VehicleController* /*target*/) {}
    virtual void FindPositionToMove() = 0;

    // --- Control outputs ---
    float XAxisControl() const { return botXAxisControl; }
    float YAxisControl() const { return botYAxisControl; }
    float XAxisAltControl() const { return botXAxisAltControl; }
    float YAxisAltControl() const { return botYAxisAltControl; }
    float TurretAxisControl() const { return botTurretAxisControl; }
    void SetTurretAxisControl(float value) { botTurretAxisControl = value; }
    bool FireButtonPressed() const { return botFireButtonPressed; }
    bool SecondaryFireButtonPressed() const { return botSecondaryFireButtonPressed; }
    void SetSpeed(float speed) { botYAxisControl = speed; }
    void SetRotation(float rotation) { botXAxisControl = rotation; }

    // --- Accessors ---
    VehicleController& Vehicle() const { return m_vehicle; }
    const TankData* VehicleData() const;
    float WeaponReloadingProgress() const;
    VehicleController* Target() const;
    void SetTarget(VehicleController* value);
    // The vehicle's own aim holds a target that is not a friend, and the brain has one.
    bool BotTargetAimed() const;
    engine::Vector3 PositionToMove() const { return positionToMove; }
    void SetPositionToMove(engine::Vector3 value) { positionToMove = value; }
    BotState* CurrentState() const { return m_currentState; }
    BotBehaviour* CurrentBehaviour() const { return m_currentBehaviour; }
    void SetBotBehaviour(BotBehaviour* behaviour) { m_currentBehaviour = behaviour; }
    engine::Component* ClosestBonus() const;
    void SetClosestBonus(engine::Component* bonus);
    VehicleController* ClosestEnemyVehicle() const;
    bool IsBonusInaccessible(const engine::Component& bonus) const;
    void MarkBonusInaccessible(engine::Component& bonus);
    // Keeps the inaccessible bonuses that still exist and are not `destroyedId`.
    void ForgetInaccessibleBonus(std::int32_t destroyedId);
    std::size_t InaccessibleBonusCount() const;

    BotState* NormalState() const { return m_normalState.get(); }
    BotState* StuckState() const { return m_stuckState.get(); }
    BotState* StopState() const { return m_stopState.get(); }
    BotState* TakingBonusState() const { return m_takingBonusState.get(); }
    BotState* RevengeState() const { return m_revengeState.get(); }
    BotState* OneShotKillState() const { return m_oneShotKillState.get(); }
    BotBehaviour* TargetBehaviour() const { return m_targetBehaviour.get(); }
    BotBehaviour* FighterBehaviour() const { return m_fighterBehaviour.get(); }
    BotBehaviour* AgressorBehaviour() const { return m_agressorBehaviour.get(); }
    BotBehaviour* TutorialBehaviour() const { return m_tutorialBehaviour.get(); }

    RoutineController* CheckingIfStuckController() const { return checkingIfStuckController.get(); }
    RoutineController* AimingController() const { return aimingController.get(); }
    RoutineController* GettingClosestVehicleController() const { return gettingClosestVehicleController.get(); }
    RoutineController* GettingClosestBonusController() const { return gettingClosestBonusController.get(); }
    RoutineController* FindingOneShotEnemyController() const { return findingOneShotEnemyController.get(); }
    RoutineController* FindTargetController() const { return findTargetController.get(); }
    RoutineController* FindingPositionController() const { return findingPositionController.get(); }
    RoutineController* PathUpdatingController() const { return pathUpdatingController.get(); }
    RoutineController* ShootingController() const { return shootingController.get(); }

    float StopSqrDistanceToOtherVehicles() const { return m_stopSqrDistanceToOtherVehicles; }
    void SetStopSqrDistanceToOtherVehicles(float value) { m_stopSqrDistanceToOtherVehicles = value; }
    std::int32_t CurrentWaypoint() const { return m_currentWaypoint; }
    void SetCurrentWaypoint(std::int32_t value) { m_currentWaypoint = value; }
    engine::Vector3 CurrentWaypointPos() const { return m_currentWaypointPos; }
    void SetCurrentWaypointPos(engine::Vector3 value) { m_currentWaypointPos = value; }
    float StuckTime() const { return stuckTime; }
    float PathUpdatePeriod() const { return pathUpdatePeriod; }
    bool IsWeaponReady() const { return isWeaponReady; }

protected:
    // The state routines of the flying brains: `Move` once every frame; and the revenge: after a
    // drawn delay `Move` (and with `turnsTurret` the turret's turn) every frame for a drawn time,
    // then the target dropped and the normal state.
    engine::Routine MovingEveryFrame();
    engine::Routine RevengeMoving(bool turnsTurret);

    float pathUpdatePeriod = 0.0f;
    float stuckTime = 0.0f;
    bool isWeaponReady = true;
    float botXAxisControl = 0.0f;
    float botYAxisControl = 0.0f;
    float botXAxisAltControl = 0.0f;
    float botYAxisAltControl = 0.0f;
    bool botFireButtonPressed = false;
    bool botSecondaryFireButtonPressed = false;
    float botTurretAxisControl = 0.0f;
    engine::Vector3 positionToMove;
    engine::Ref<VehicleController> target;
    engine::Ref<VehicleController> closestEnemyVehicle;

private:
    void InitBotBehaviours(BotBehaviours behaviour);
    BotBehaviour* BehaviourOf(BotBehaviours behaviour) const;
    void InitBotStates();
    void OnTargetChangedHandler(VehicleController* newTarget);
    // The victim of a well-formed damage payload (integers at 0, 2 and 3); null, logged once, else.
    const std::int32_t* DamageVictim(const EventInfo* info);
    void PushState(BotState* state);
    BotState* PopState();

    VehicleController& m_vehicle;
    // Weak handles of it tell routines that may outlive the brain that it is gone.
    std::shared_ptr<BotAI*> m_life;
    bool m_started = false;
    bool m_subscribed = false;
    bool m_stackOverflowLogged = false;
    bool m_badDamageLogged = false;
    // A ring: the oldest entry is overwritten once it is full.
    std::array<BotState*, kStateStackCapacity> m_stateStack{};
    std::size_t m_stackTop = 0;
    std::size_t m_stackSize = 0;
    BotState* m_currentState = nullptr;
    BotBehaviour* m_currentBehaviour = nullptr;
    std::unique_ptr<BotState> m_normalState, m_stuckState, m_stopState, m_takingBonusState, m_revengeState,
        m_oneShotKillState;
    // Shared, so that the forgiveness routines on the battle controller can tell that they are gone.
    std::shared_ptr<BotBehaviour> m_targetBehaviour, m_fighterBehaviour, m_agressorBehaviour, m_tutorialBehaviour;
    std::shared_ptr<RoutineController> checkingIfStuckController, aimingController, gettingClosestVehicleController,
        gettingClosestBonusController, findingOneShotEnemyController, findTargetController,
        findingPositionController, pathUpdatingController, shootingController;
    engine::RoutineHandle updatingRoutine{};
    engine::Ref<engine::Component> m_closestBonus;
    std::vector<engine::Ref<engine::Component>> m_inaccessibleBonuses;
    float m_stopSqrDistanceToOtherVehicles = 0.0f;
    std::int32_t m_currentWaypoint = 0;
    engine::Vector3 m_currentWaypointPos;
};
