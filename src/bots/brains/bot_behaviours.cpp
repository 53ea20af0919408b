/*
 * Gives each behaviour its delays, its choice of target and its answer to damage. The search
 * delays are drawn from ranges in `BrainSettings()`, the fire delays from fixed millisecond
 * ranges. Damage first passes through the base, which records the attacker, and then may lead to
 * revenge by a random draw. `FindTarget` writes its choice straight into the brain through
 * `SetTarget`.
 */
#include "src/bots/brains/bot_behaviours.h"

#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// A whole number of milliseconds in [lo, hi), as seconds.
float FireDelayMs(std::int32_t lo, std::int32_t hi) { return static_cast<float>(MiscTools::random.Next(lo, hi)) * 0.001f; }

}  // namespace

float TargetBehaviour::FindingTargetDelay() const { return BrainSettings().findingTargetDelaysTarget.RandWithinRange(); }
float TargetBehaviour::FindingPosDelay() const { return BrainSettings().findingPosDelaysTarget.RandWithinRange(); }
float TargetBehaviour::FireDelay() const { return FireDelayMs(75, 100); }

void TargetBehaviour::OnDamage(std::int32_t attackerId) {
    BotBehaviour::OnDamage(attackerId);
    RevengeByChance(attackerId);
}

// The draw is 0 to 99 and must lie below the chance: at 30 the values 0 to 29 pass, at 0 none do,
// at 100 all do. A bot already in revenge keeps its present target, whoever hits it next.
void TargetBehaviour::RevengeByChance(std::int32_t attackerId) {
    const std::int32_t draw = MiscTools::random.Next(0, 100);
    BotAI& brain = *GetBotAI();
    VehicleController* attacker = VehicleOf(attackerId);
    if (BrainSettings().targetBotRevengeChance > static_cast<float>(draw) &&
        brain.CurrentState() != brain.RevengeState() && attacker != nullptr) {
        TakeRevenge(*attacker);
    }
}

float FighterBehaviour::FindingTargetDelay() const { return BrainSettings().findingTargetDelaysFighter.RandWithinRange(); }
float FighterBehaviour::FindingPosDelay() const { return BrainSettings().findingPosDelaysFighter.RandWithinRange(); }
float FighterBehaviour::FireDelay() const { return FireDelayMs(50, 100); }

// Chooses anew at each call, replacing the current target; the closest enemy is the fallback when
// no weakest one is found.
void FighterBehaviour::FindTarget() {
    BotAI& brain = *GetBotAI();
    VehicleController* weakest = brain.FindWeakestEnemyVehicle();
    brain.SetTarget(weakest != nullptr ? weakest : brain.GetClosestEnemyVehicle());
}

float AgressorBehaviour::FindingTargetDelay() const { return BrainSettings().findingTargetDelaysAgressor.RandWithinRange(); }
float AgressorBehaviour::FindingPosDelay() const { return BrainSettings().findingPosDelaysAgressor.RandWithinRange(); }
// Gives 0.020 to 0.099 s, the widest of the three ranges.
float AgressorBehaviour::FireDelay() const { return FireDelayMs(20, 100); }

// Keeps a target it already has, so a nearer enemy does not distract it.
void AgressorBehaviour::FindTarget() {
    BotAI& brain = *GetBotAI();
    if (brain.Target() == nullptr) brain.SetTarget(brain.ClosestEnemyVehicle());
}

float TutorialBehaviour::FindingPosDelay() const { return BrainSettings().findingPosDelaysTutorial.RandWithinRange(); }

// In the excepted game a hit is ignored altogether: not even the attacker is recorded.
void TutorialBehaviour::OnDamage(std::int32_t attackerId) {
    if (GameData::IsGame(Game::Yorvath)) return;
    TargetBehaviour::OnDamage(attackerId);
    RevengeByChance(attackerId);
}

engine::Routine TutorialBehaviour::Shoot() { co_return; }

// The target is the vehicle the base constructor stored; in the excepted game the current target
// is left as it is.
void TutorialBehaviour::FindTarget() {
    if (GameData::IsGame(Game::Yorvath)) return;
    GetBotAI()->SetTarget(myVehicle.Get());
}
