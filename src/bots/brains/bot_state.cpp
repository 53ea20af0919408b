/*
 * Switches a brain's periodic work over when a state starts. Each `OnStart` first notifies the
 * brain through the base, then applies its row of routines and finally installs its own updating
 * routine. The rows share one set of controllers in the brain, so a row has to settle all nine:
 * whatever the previous state paused stays paused until a row resumes it.
 */
#include "src/bots/brains/bot_state.h"

#include "platform/engine/transform.h"
#include "src/bots/bot_ai.h"
#include "src/core/routine_controller.h"

namespace {

// A controller may be null, in which case its row entry has no effect.
void Set(RoutineController* controller, bool running) {
    if (controller == nullptr) return;
    if (running) {
        controller->Resume();
    } else {
        controller->Pause();
    }
}

}  // namespace

BotState::BotState(BotAI& brain) : botAI(brain), thisVehicle(brain.Vehicle()) {}

void BotState::OnStart() { botAI.OnStateChange(); }

// The rows are filled by position, so a field added or moved in `RoutineRow` shifts the meaning of
// each row below.
void BotState::ApplyRoutines(const RoutineRow& row) {
    Set(botAI.GettingClosestBonusController(), row.bonusSearch);
    Set(botAI.GettingClosestVehicleController(), row.closestEnemy);
    Set(botAI.FindingOneShotEnemyController(), row.oneShotEnemy);
    Set(botAI.CheckingIfStuckController(), row.stuckCheck);
    Set(botAI.FindTargetController(), row.targetChoice);
    Set(botAI.FindingPositionController(), row.destination);
    Set(botAI.PathUpdatingController(), row.pathUpdate);
    Set(botAI.AimingController(), row.aiming);
    Set(botAI.ShootingController(), row.shooting);
}

void NormalState::OnStart() {
    BotState::OnStart();
    ApplyRoutines({true, true, true, true, true, true, true, true, true});
    botAI.ResetUpdatingCoroutine(botAI.NormalStateUpdating());
}

// Destination and path updates are paused, so they do not compete with the stuck routine, while
// targeting and shooting go on.
void StuckState::OnStart() {
    BotState::OnStart();
    ApplyRoutines({false, true, true, true, true, false, false, true, true});
    botAI.ResetUpdatingCoroutine(botAI.StuckStateUpdating());
}

// The stuck check is off as well, since this state has neither destination nor path updates
// running.
void StopState::OnStart() {
    BotState::OnStart();
    ApplyRoutines({false, false, true, false, true, false, false, true, true});
    botAI.ResetUpdatingCoroutine(botAI.StopStateUpdating());
}

void TakingBonusState::OnStart() {
    BotState::OnStart();
    engine::Component* bonus = botAI.ClosestBonus();
    // With no bonus the normal state is started from within this call; returning at once keeps the
    // bonus row and routine from overwriting what it has just set.
    if (bonus == nullptr) {
        botAI.SetState(botAI.NormalState(), false);
        return;
    }
    // The position is read once, at the start; the row below pauses the destination routine, which
    // could otherwise replace it.
    botAI.SetPositionToMove(bonus->transform()->position());
    ApplyRoutines({true, true, true, true, true, false, true, true, true});
    botAI.ResetUpdatingCoroutine(botAI.TakingBonusStateUpdating());
}

// Searches and target choice are paused so that the attacker set beforehand remains the target,
// while movement and fire continue.
void RevengeState::OnStart() {
    BotState::OnStart();
    ApplyRoutines({false, false, false, true, false, true, true, true, true});
    botAI.ResetUpdatingCoroutine(botAI.RevengeStateUpdating());
}

void OneShotKillState::OnStart() {
    BotState::OnStart();
    ApplyRoutines({false, false, false, true, false, true, true, true, true});
    botAI.ResetUpdatingCoroutine(botAI.OneShotStateUpdating());
}
