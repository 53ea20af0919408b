#include "src/bots/brains/bot_behaviour.h"

#include <algorithm>

#include "platform/engine/wait_instructions.h"
#include "src/battle/base/battle_state.h"
#include "src/battle/battle_controller.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/brain_settings.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/bot_bonus_board.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

BotBehaviour::BotBehaviour(BotAI& brain) : m_brain(&brain) {
    if (const Weapon* weapon = brain.Vehicle().GetWeapon(ShellType::Usual)) {
        m_mainWeaponReloadTime = weapon->ReloadingTimeSeconds();
    }
    myVehicle = BattleState::MyVehicle();
}

BotBehaviour::~BotBehaviour() = default;

void BotBehaviour::StartSettingHumanTargetPreference() {
    if (GameData::IsTeamMode()) return;
    m_brain->Vehicle().StartRoutine(SetTargetPreference(weak_from_this(), BrainSettings().setTargetPreferenceDelay));
}

engine::Routine BotBehaviour::SetTargetPreference(std::weak_ptr<BotBehaviour> behaviour, float period) {
    while (true) {
        std::shared_ptr<BotBehaviour> self = behaviour.lock();
        if (self == nullptr) co_return;
        self->m_humanTargetPreference = MiscTools::random.Next(0, 100) < GameData::targetHumanChance;
        self.reset();
        co_yield engine::WaitRealtime{period};
    }
}

VehicleController* BotBehaviour::VehicleOf(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found == BattleState::allVehicles.end() ? nullptr : found->second;
}

bool BotBehaviour::IsSameCountry(const VehicleController& vehicle) const {
    const TankData* own = m_brain->VehicleData();
    return own != nullptr && vehicle.data != nullptr && vehicle.data->country == own->country;
}

void BotBehaviour::OnBotTakesDamage(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    const TankData* own = m_brain->VehicleData();
    if (payload == nullptr || own == nullptr || payload->objects.size() < 3) return;
    const std::int32_t* victim = payload->objects[0].Get<std::int32_t>();
    const std::int32_t* attacker = payload->objects[2].Get<std::int32_t>();
    if (victim != nullptr && attacker != nullptr && *victim == own->playerId) OnDamage(*attacker);
}

void BotBehaviour::OnDamage(std::int32_t attackerId) { CheckAttacker(attackerId); }

void BotBehaviour::CheckAttacker(std::int32_t attackerId) {
    VehicleController* attacker = VehicleOf(attackerId);
    BattleController* battle = BattleController::Instance();
    if (attacker == nullptr || !IsSameCountry(*attacker) || battle == nullptr) return;
    if (std::find(m_broAttackers.begin(), m_broAttackers.end(), attackerId) == m_broAttackers.end()) {
        m_broAttackers.push_back(attackerId);
    }
    const auto running = m_broForgivenessRoutines.find(attackerId);
    if (running != m_broForgivenessRoutines.end()) battle->StopRoutine(running->second);
    m_broForgivenessRoutines[attackerId] =
        battle->StartRoutine(BroForgivenessRoutine(weak_from_this(), attackerId, BrainSettings().broForgivenessTimeout));
}

engine::Routine BotBehaviour::BroForgivenessRoutine(std::weak_ptr<BotBehaviour> behaviour, std::int32_t broId,
                                                    float timeout) {
    co_yield engine::WaitSeconds{timeout};
    if (std::shared_ptr<BotBehaviour> self = behaviour.lock()) self->ForgiveBro(broId);
}

void BotBehaviour::ForgiveBro(std::int32_t broId) {
    m_broAttackers.erase(std::remove(m_broAttackers.begin(), m_broAttackers.end(), broId), m_broAttackers.end());
    m_broForgivenessRoutines.erase(broId);
    VehicleController* bro = VehicleOf(broId);
    if (bro != nullptr && m_brain->Target() == bro) m_brain->SetTarget(nullptr);
}

bool BotBehaviour::CheckIfBro(const VehicleController& potentialTarget) const {
    if (GameData::IsTeamMode() || !IsSameCountry(potentialTarget) || potentialTarget.data == nullptr) return false;
    return std::find(m_broAttackers.begin(), m_broAttackers.end(), potentialTarget.data->playerId) ==
           m_broAttackers.end();
}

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

void BotBehaviour::DropChasedTarget(std::int32_t playerId) {
    BotState* state = m_brain->CurrentState();
    VehicleController* target = m_brain->Target();
    if ((state == m_brain->OneShotKillState() || state == m_brain->RevengeState()) && target != nullptr &&
        target->data != nullptr && target->data->playerId == playerId) {
        m_brain->SetTarget(nullptr);
        m_brain->SetState(m_brain->NormalState(), false);
    }
}

void BotBehaviour::OnBonusDestroyed(EventId /*id*/, EventInfo* info) {
    const auto* destroyed = dynamic_cast<const EventInfo_II*>(info);
    if (destroyed == nullptr) return;
    engine::Component* bonus = m_brain->ClosestBonus();
    if (m_brain->CurrentState() == m_brain->TakingBonusState() && bonus != nullptr &&
        UpwardLink<BotBonusBoard>::Get().Id(*bonus) == destroyed->int2) {
        m_brain->SetState(m_brain->NormalState(), false);
    }
    m_brain->ForgetInaccessibleBonus(destroyed->int2);
}

engine::Routine BotBehaviour::Shoot() {
    if (m_brain->BotTargetAimed() && m_brain->WeaponReloadingProgress() >= 1.0f) co_yield m_brain->Fire();
}
