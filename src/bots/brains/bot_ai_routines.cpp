// The brain frame's periodic routines and the searches they run: aiming, the closest enemy, the
// closest bonus, the one-shot enemy, the target choice and shooting, and the two that nothing
// starts. Searches run only here, at the routines' periods, never in the per-frame update.
#include "platform/engine/layer_mask.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/bot_settings.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_bonus_board.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/layer.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// 5.0 to 9.9 s in steps of 0.1.
float SearchPeriod() { return static_cast<float>(MiscTools::random.Next(50, 100)) * 0.1f; }

// Leaves out the square root, which is enough for ordering; any limit compared with it must be
// squared as well.
float SqrDistance(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude(); }

}  // namespace

// Rules out null, the bot itself, friends and those the behaviour counts as bros. Without a
// behaviour the bro test is skipped. Availability is not tested here, so callers check it
// themselves.
bool BotAI::IsEnemyCandidate(const VehicleController* vehicle) const {
    if (vehicle == nullptr || vehicle == &m_vehicle || VehicleController::AreFriends(&m_vehicle, vehicle)) return false;
    return m_currentBehaviour == nullptr || !m_currentBehaviour->CheckIfBro(*vehicle);
}

// True means the vehicle is to be passed over: it is a bot, the mode has no teams and the
// behaviour prefers humans. In team modes it is false for everyone.
bool BotAI::CheckIfHumanTargetPreference(const VehicleController& vehicle) const {
    return !GameData::IsTeamMode() && vehicle.IsBot() && m_currentBehaviour != nullptr &&
           m_currentBehaviour->HumanTargetPreference();
}

engine::Routine BotAI::Aiming() {
    while (true) {
        m_vehicle.Aiming();
        co_yield engine::NextFrame{};
    }
}

engine::Routine BotAI::GettingClosestVehicle() {
    while (true) {
        closestEnemyVehicle = GetClosestEnemyVehicle();
        co_yield engine::WaitSeconds{SearchPeriod()};
    }
}

// Does more than search: an enemy close enough also becomes the target. The limit is a squared
// distance, so with 25 an enemy 4 away (16) is targeted, while one 6 away (36) is only returned.
// The field is cleared first and is filled again by the calling routine.
VehicleController* BotAI::GetClosestEnemyVehicle() {
    closestEnemyVehicle = nullptr;
    const engine::Vector3 own = m_vehicle.transform()->position();
    VehicleController* closest = nullptr;
    float best = 0.0f;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (!IsEnemyCandidate(vehicle) || !vehicle->IsAvailable() || CheckIfHumanTargetPreference(*vehicle)) continue;
        const float distance = SqrDistance(own, vehicle->transform()->position());
        // The strict comparison keeps the first of two equally distant vehicles.
        if (closest == nullptr || distance < best) {
            closest = vehicle;
            best = distance;
        }
    }
    if (closest != nullptr && best < m_stopSqrDistanceToOtherVehicles) SetTarget(closest);
    return closest;
}

// Looks at armour alone, whatever the distance. On a tie the first one met stays, and null comes
// back when nobody qualifies.
VehicleController* BotAI::FindWeakestEnemyVehicle() {
    VehicleController* weakest = nullptr;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (!IsEnemyCandidate(vehicle) || !vehicle->IsAvailable() || CheckIfHumanTargetPreference(*vehicle)) continue;
        if (weakest == nullptr || vehicle->Armor() < weakest->Armor()) weakest = vehicle;
    }
    return weakest;
}

engine::Routine BotAI::GettingClosestBonus() {
    // Puts the first search off by one frame after the routine starts.
    co_yield engine::NextFrame{};
    while (true) {
        // During revenge or while stuck no search runs, and the bonus found last stays stored.
        if (m_currentState != m_revengeState.get() && m_currentState != m_stuckState.get()) {
            SetClosestBonus(GetClosestBonus());
        }
        if (ClosestBonus() != nullptr) SetState(m_takingBonusState.get(), true);
        co_yield engine::WaitSeconds{BrainSettings().seekingBonusDelays.RandWithinRange()};
    }
}

engine::Component* BotAI::GetClosestBonus() {
    const engine::Vector3 own = m_vehicle.transform()->position();
    const int bonusMask = engine::LayerMask::GetMask({Kroval::Constants::Layer::BONUS});
    // Tests the bonus layer alone, trigger colliders included, and spares the walk over the board
    // when nothing is near. It only decides whether to search: the loop below has no distance
    // limit of its own.
    if (!physics::Physics::CheckSphere(own, BrainSettings().bonusSeekingRadius, bonusMask,
                                       physics::QueryTriggerInteraction::Collide)) {
        return nullptr;
    }
    BotBonusBoard& board = UpwardLink<BotBonusBoard>::Get();
    engine::Component* closest = nullptr;
    float best = 0.0f;
    for (engine::Component* bonus : board.Bonuses()) {
        // The null test must come first, since the two checks after it dereference the bonus.
        if (bonus == nullptr || board.IsTaken(*bonus) || IsBonusInaccessible(*bonus)) continue;
        const float distance = SqrDistance(own, bonus->transform()->position());
        if (closest == nullptr || distance < best) {
            closest = bonus;
            best = distance;
        }
    }
    return closest;
}

// Runs until it finds its first victim and then ends, so a further search needs the routine to be
// started again. The target is set before the state changes, so the new state begins with its
// victim in place.
engine::Routine BotAI::FindingOneShotEnemyVehicle() {
    co_yield engine::NextFrame{};
    while (true) {
        if (VehicleController* victim = FindOneShotEnemyVehicle()) {
            SetTarget(victim);
            SetState(m_oneShotKillState.get(), m_currentState != m_stuckState.get());
            co_return;
        }
        co_yield engine::WaitSeconds{SearchPeriod()};
    }
}

VehicleController* BotAI::FindOneShotEnemyVehicle() {
    const engine::Vector3 own = m_vehicle.transform()->position();
    const float radius = BrainSettings().oneShotTargetCheckDistance;
    if (!physics::Physics::CheckSphere(own, radius)) return nullptr;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (!IsEnemyCandidate(vehicle) || vehicle->data == nullptr) continue;
        // The radius counts as inside: with 20, a squared distance of 400 still passes. The first
        // match in the map's order is returned, which need not be the nearest.
        if (SqrDistance(own, vehicle->transform()->position()) <= radius * radius &&
            vehicle->Armor() < vehicle->data->attack && vehicle->IsAvailable()) {
            return vehicle;
        }
    }
    return nullptr;
}

engine::Routine BotAI::FindingTarget() {
    while (true) {
        // Until a behaviour is set this looks again every frame; the yield before `continue` keeps
        // the loop from spinning without end inside one frame.
        if (m_currentBehaviour == nullptr) {
            co_yield engine::NextFrame{};
            continue;
        }
        m_currentBehaviour->FindTarget();
        co_yield engine::WaitSeconds{m_currentBehaviour->FindingTargetDelay()};
    }
}

// Fires only with a behaviour, an aimed turret and a full reload. The shot is awaited to its end
// before the reload wait starts, and the behaviour is read again for that wait, so a change made
// during the shot already counts.
engine::Routine BotAI::Shooting() {
    while (true) {
        if (m_currentBehaviour != nullptr && BotTargetAimed() && WeaponReloadingProgress() >= 1.0f) {
            co_yield m_currentBehaviour->Shoot();
            co_yield engine::WaitSeconds{m_currentBehaviour->MainWeaponReloadTime()};
        }
        co_yield engine::NextFrame{};
    }
}

engine::Routine BotAI::FireLagging() {
    while (true) {
        // The whole-number draw runs from 0 to 99, and 0 to 69 count as ready, which is 70 in 100.
        // The result holds for 0.1 to 0.3 s until the next draw.
        isWeaponReady = engine::Random::Range(0, 100) < 70;
        co_yield engine::WaitSeconds{engine::Random::Range(0.1f, 0.3f)};
    }
}

engine::Routine BotAI::RandomlyChangingBehaviour() {
    while (true) {
        // The whole-number draw gives 30 to 39 s. Waiting comes first, so the behaviour held at
        // the start lasts at least that long.
        co_yield engine::WaitSeconds{static_cast<float>(engine::Random::Range(30, 40))};
        const BotBehaviours drawn = BotDispatcher::SelectRandomBotType();
        // A drawn `Tutorial` is dropped and the current behaviour stays for another round.
        if (drawn != BotBehaviours::Tutorial) m_currentBehaviour = BehaviourOf(drawn);
    }
}

// Picks a random point around the target, or around the bot itself without one, and then asks for
// a path. Both calls may be overridden by the kind of brain.
void BotAI::GetDirectionsToTarget() {
    const VehicleController* aim = Target();
    const engine::Vector3 centre = aim != nullptr ? aim->transform()->position() : m_vehicle.transform()->position();
    positionToMove = FindRandomPointNearPosition(centre, 10);
    FindPath();
}

engine::Routine BotAI::MovingEveryFrame() {
    while (true) {
        Move(true);
        co_yield engine::NextFrame{};
    }
}

// Draws delay and duration once at the start, so later changes of the settings do not touch a
// revenge under way.
engine::Routine BotAI::RevengeMoving(bool turnsTurret) {
    const BotSettings& settings = BrainSettings();
    const float delay = settings.revengeDelays.RandWithinRange();
    const float duration = settings.revengeTimes.RandWithinRange();
    co_yield engine::WaitSeconds{delay};
    // The yield sits in the loop's step, so each move is followed by one frame's wait. Time is
    // added before the move: with a duration of 1.0 and frames of 0.4 s the bot moves at 0.4, 0.8
    // and 1.2, then stops. A duration of 0 gives no move.
    for (float elapsed = 0.0f; elapsed < duration; co_yield engine::NextFrame{}) {
        elapsed += engine::Time::deltaTime();
        Move(true);
        if (turnsTurret) m_vehicle.TurretRotation();
    }
    // The target is dropped before the state changes, so the normal state does not start out with
    // the revenge target.
    SetTarget(nullptr);
    SetState(NormalState(), false);
}
