/*
 * Keeps a bot's grudges and turns battle events into changes of its target and state. A damage
 * event naming the bot as victim goes through the virtual `OnDamage` to `CheckAttacker`, which
 * records an attacker of the bot's own country in `m_broAttacks`; `CheckIfBro` reads that list to
 * tell whether a vehicle is still spared. Crit hits lead to `TakeRevenge`, while kills and
 * departures undo a chase through `DropChasedTarget`. The looping and delayed routines hold weak
 * handles, so the behaviour must be owned by a shared pointer before they are started.
 */
#include "src/bots/brains/bot_behaviour.h"

#include <algorithm>

#include "platform/engine/wait_instructions.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_bonus_board.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

// Without a usual weapon the reload time stays 0. The local player's vehicle is read once, here.
// The lower bound of 1 also keeps a negative player count from turning into a huge unsigned
// reserve.
BotBehaviour::BotBehaviour(BotAI& brain) : m_brain(&brain) {
    if (const Weapon* weapon = brain.Vehicle().GetWeapon(ShellType::Usual)) {
        m_mainWeaponReloadTime = weapon->ReloadingTimeSeconds();
    }
    myVehicle = BattleState::MyVehicle();
    m_broAttacks.reserve(static_cast<std::size_t>(std::max(GameData::maxPlayers, 1)));
}

BotBehaviour::~BotBehaviour() = default;

// Before a shared pointer owns the behaviour `weak_from_this()` is empty, and the loop would end
// on its first pass.
void BotBehaviour::StartSettingHumanTargetPreference() {
    if (GameData::IsTeamMode()) return;
    m_brain->Vehicle().StartRoutine(SetTargetPreference(weak_from_this(), BrainSettings().setTargetPreferenceDelay));
}

engine::Routine BotBehaviour::SetTargetPreference(std::weak_ptr<BotBehaviour> behaviour, float period) {
    while (true) {
        std::shared_ptr<BotBehaviour> self = behaviour.lock();
        if (self == nullptr) co_return;
        // The draw is 0 to 99, so a chance of 25 gives true for 0 to 24, a quarter of the draws.
        self->m_humanTargetPreference = MiscTools::random.Next(0, 100) < GameData::targetHumanChance;
        // The strong reference is dropped before the wait; held across it, the loop would keep its
        // own behaviour alive and never see it expire.
        self.reset();
        co_yield engine::WaitRealtime{period};
    }
}

// Looks up with `find`, because indexing the map would add an entry for an unknown player.
VehicleController* BotBehaviour::VehicleOf(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found == BattleState::allVehicles.end() ? nullptr : found->second;
}

bool BotBehaviour::IsSameCountry(const VehicleController& vehicle) const {
    const TankData* own = m_brain->VehicleData();
    // "xx" is no country (the placeholder bots of a battle the server gave no names): nobody's compatriot.
    return own != nullptr && vehicle.data != nullptr && own->country != GameTitles::UNKNOWN_FLAG_NAME &&
           vehicle.data->country == own->country;
}

// Object 0 is the victim's id and object 2 the attacker's; a payload that is shorter or of other
// types is ignored. Dispatch goes through the virtual `OnDamage`, so derived behaviours add their
// answer there.
void BotBehaviour::OnBotTakesDamage(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    const TankData* own = m_brain->VehicleData();
    if (payload == nullptr || own == nullptr || payload->objects.size() < 3) return;
    const std::int32_t* victim = payload->objects[0].Get<std::int32_t>();
    const std::int32_t* attacker = payload->objects[2].Get<std::int32_t>();
    if (victim != nullptr && attacker != nullptr && *victim == own->playerId) OnDamage(*attacker);
}

void BotBehaviour::OnDamage(std::int32_t attackerId) { CheckAttacker(attackerId); }

// Keeps at most one entry per attacker. The entry is made in team battles too, where `CheckIfBro`
// disregards it.
void BotBehaviour::CheckAttacker(std::int32_t attackerId) {
    VehicleController* attacker = VehicleOf(attackerId);
    BattleController* battle = BattleController::Instance();
    if (attacker == nullptr || !IsSameCountry(*attacker) || battle == nullptr) return;
    auto attack = std::find_if(m_broAttacks.begin(), m_broAttacks.end(),
                               [attackerId](const BroAttack& known) { return known.broId == attackerId; });
    if (attack == m_broAttacks.end()) {
        attack = m_broAttacks.insert(m_broAttacks.end(), BroAttack{attackerId, {}});
    } else {
        // A repeated hit restarts the wait: with a timeout of 10 s, hits at 0 s and 6 s are
        // forgiven at 16 s. Left running, the first routine would remove the entry at 10 s.
        battle->StopRoutine(attack->forgiveness);
    }
    attack->forgiveness =
        battle->StartRoutine(BroForgivenessRoutine(weak_from_this(), attackerId, BrainSettings().broForgivenessTimeout));
}

bool BotBehaviour::IsUnforgiven(std::int32_t broId) const {
    return std::any_of(m_broAttacks.begin(), m_broAttacks.end(),
                       [broId](const BroAttack& attack) { return attack.broId == broId; });
}

engine::Routine BotBehaviour::BroForgivenessRoutine(std::weak_ptr<BotBehaviour> behaviour, std::int32_t broId,
                                                    float timeout) {
    co_yield engine::WaitSeconds{timeout};
    if (std::shared_ptr<BotBehaviour> self = behaviour.lock()) self->ForgiveBro(broId);
}

// Removing the entry makes the vehicle a bro again, so a bot still targeting it has to let go of
// it as well.
void BotBehaviour::ForgiveBro(std::int32_t broId) {
    std::erase_if(m_broAttacks, [broId](const BroAttack& attack) { return attack.broId == broId; });
    VehicleController* bro = VehicleOf(broId);
    if (bro != nullptr && m_brain->Target() == bro) m_brain->SetTarget(nullptr);
}

bool BotBehaviour::CheckIfBro(const VehicleController& potentialTarget) const {
    if (GameData::IsTeamMode() || !IsSameCountry(potentialTarget) || potentialTarget.data == nullptr) return false;
    return !IsUnforgiven(potentialTarget.data->playerId);
}

// The target is set first because `SetState` starts the revenge state, whose row pauses the target
// choice: the attacker then stays the target. The directions come last, when the new target is in
// place.
void BotBehaviour::TakeRevenge(VehicleController& attacker) {
    m_brain->SetTarget(&attacker);
    m_brain->SetState(m_brain->RevengeState(), false);
    m_brain->GetDirectionsToTarget();
}

void BotBehaviour::OnCritHit(VehicleController& attacker) { TakeRevenge(attacker); }

void BotBehaviour::OnVehicleKilled(EventId /*id*/, EventInfo* info) {
    if (const auto* killed = dynamic_cast<const EventInfo_III*>(info)) DropChasedTarget(killed->int1);
}

void BotBehaviour::OnVehicleLeftTheGame(EventId /*id*/, EventInfo* info) {
    if (const auto* left = dynamic_cast<const EventInfo_I*>(info)) DropChasedTarget(left->int1);
}

// Only the two chasing states need this: they pause the enemy searches and the target choice,
// which the normal state resumes. In other states, or when another player is chased, nothing
// changes.
void BotBehaviour::DropChasedTarget(std::int32_t playerId) {
    BotState* state = m_brain->CurrentState();
    VehicleController* target = m_brain->Target();
    if ((state == m_brain->OneShotKillState() || state == m_brain->RevengeState()) && target != nullptr &&
        target->data != nullptr && target->data->playerId == playerId) {
        m_brain->SetTarget(nullptr);
        m_brain->SetState(m_brain->NormalState(), false);
    }
}

// The pursuit ends only when the destroyed id, `int2`, belongs to the bonus the bot is heading
// for.
void BotBehaviour::OnBonusDestroyed(EventId /*id*/, EventInfo* info) {
    const auto* destroyed = dynamic_cast<const EventInfo_II*>(info);
    if (destroyed == nullptr) return;
    engine::Component* bonus = m_brain->ClosestBonus();
    if (m_brain->CurrentState() == m_brain->TakingBonusState() && bonus != nullptr &&
        UpwardLink<BotBonusBoard>::Get().Id(*bonus) == destroyed->int2) {
        m_brain->SetState(m_brain->NormalState(), false);
    }
    // Done for whichever bonus was destroyed, pursued or not, so its id does not linger among the
    // inaccessible ones.
    m_brain->ForgetInaccessibleBonus(destroyed->int2);
}

// A single attempt: if the aim or the reload is not ready, the routine ends without waiting, and
// the caller has to run it again.
engine::Routine BotBehaviour::Shoot() {
    if (m_brain->BotTargetAimed() && m_brain->WeaponReloadingProgress() >= 1.0f) co_yield m_brain->Fire();
}
