// The room's state applied on every client: changed room and player properties, the effect
// exchange, kills booked on the owner's side, bonuses bought while dead and the shots' hit filter.
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/physics/collider.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_hud.h"
#include "src/battle/gold_rush.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/gold_rush_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/battle_server.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/weapons/battle_consumable.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/ie_cell.h"
#include "src/weapons/ie_panel.h"
#include "src/weapons/vehicle_effect.h"

namespace {

// Seconds that a bonus bought while dead lasts, counted from the respawn.
constexpr float kAfterRespawnBonusDuration = 30.0f;

// Null for an id without a vehicle, which is normal for messages that arrive before the vehicle is
// made or after it has gone; callers have to test the result.
VehicleController* Registered(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}

// A vehicle whose data is not there yet is reported as profile 0.
std::int32_t ProfileOf(const VehicleController& vehicle) {
    return vehicle.data != nullptr ? vehicle.data->profileId : 0;
}

Http::BattleServer* Report() { return Http::BattleServer::Instance(); }

}  // namespace

void BattleController::SubscribeRoomHandlers(bool on) {
    using Handler = void (BattleController::*)(EventId, EventInfo*);
    struct Entry {
        EventId id;
        Handler handler;
        std::int32_t priority;
    };
    // The bookkeeping of ground kills and respawns (1) and of takes (2) is done before the handlers at 3
    // read it; a helicopter's crash books its scores at the usual 3.
    const Entry handlers[] = {
        {EventId::TankEffectRequest, &BattleController::OnVehicleEffectRequest, 3},
        {EventId::TankEffectApply, &BattleController::OnVehicleEffectChanges, 3},
        {EventId::TankEffectCancelled, &BattleController::OnVehicleEffectChanges, 3},
        {EventId::ShellEffect, &BattleController::OnShellEffect, 3},
        {EventId::TankKilled, &BattleController::OnVehicleKilled, 1},
        {EventId::HelicopterKilled, &BattleController::OnHelicopterKilled, 3},
        {EventId::DeathAnimationDone, &BattleController::OnDeathAnimationDone, 3},
        {EventId::TankRespawned, &BattleController::OnVehicleRespawned, 1},
        {EventId::ItemTaken, &BattleController::OnItemTaken, 2},
    };
    // One table drives both directions, so an entry added to it is also unsubscribed. The priority
    // matters only when subscribing.
    for (const Entry& entry : handlers) {
        if (on) Dispatcher::Subscribe(entry.id, {this, entry.handler}, entry.priority);
        else Dispatcher::Unsubscribe(entry.id, {this, entry.handler});
    }
}

// Works in two passes: the room's own keys are applied at once, while keys starting with "bt" are
// collected, converted to plain player keys and then applied bot by bot through the same method as
// a player's properties.
void BattleController::OnRoomPropertiesChanged(const net::Hashtable& changed) {
    net::Hashtable& botProperties = m_botProperties;
    // The table is a member reused between calls, so the last change's keys must go first.
    botProperties.Clear();
    for (const auto& [key, value] : changed) {
        if (value.IsNull()) continue;
        // Null when the value is no int32; the branches below test it before use, so a value of
        // another kind is ignored.
        const std::int32_t* number = value.Get<std::int32_t>();
        if (key == "stake") {
            if (number != nullptr) GoldRushState::SetTotalStake(*number);
        } else if (key == "goldLeader") {
            if (number != nullptr) GoldRushState::SetLeader(*number);
            UpwardLink<StatTableLink>::Get().Refresh(BattleState::GameStat);
        } else if (key == "awardPermission") {
            if (const bool* permitted = value.Get<bool>()) GoldRushState::SetAwardPermission(*permitted);
        } else if (key == "lm") {
            if (BattleConnectManager* connection = BattleConnectManager::Instance(); connection != nullptr && number) {
                connection->LastMasterId = *number;
            }
        } else if (key.starts_with("bt")) {
            botProperties.Set(key, value);
        }
    }
    if (botProperties.Empty()) return;
    ConvertBotsPropertyToPlayers(botProperties, m_botChanges);
    for (const auto& [botId, properties] : m_botChanges) {
        // The map keeps a table for each bot seen earlier, and those not in this change are empty.
        if (!properties.Empty()) OnPlayerPropertiesChanged(botId, properties);
    }
    Dispatcher::SendLocalEvent(EventId::NetRoomCustomPropertiesChanged);
}

void BattleController::OnPlayerPropertiesChanged(net::Player& player, const net::Hashtable& changed) {
    // Calls the static overload by id, the one that bots' properties also go through.
    OnPlayerPropertiesChanged(player.ActorNumber, changed);
}

// First step of the effect exchange: a client asks, the owner of the target checks and applies,
// and the resulting `TankEffectApply` brings the effect to `OnVehicleEffectChanges`. Clients that
// do not own the target stop here, so one request is not applied several times.
void BattleController::OnVehicleEffectRequest(EventId /*id*/, EventInfo* info) {
    const auto* request = dynamic_cast<EventInfo_IE*>(info);
    if (request == nullptr || request->effect == nullptr) return;
    VehicleController* target = Registered(request->int1);
    // The owner stamps the effect with its time and id and announces it to all.
    if (target == nullptr || !target->IsMine()) return;
    // Any player may ask: only a player in the battle, and only for what one of its consumables does.
    const std::int32_t sender = Dispatcher::CurrentSender();
    // Sender 0 has no entry in the registry and is judged by this client's own vehicle; any other
    // sender needs a registered one.
    const bool senderInBattle = sender == 0 ? myVehicle != nullptr : Registered(sender) != nullptr;
    if (!senderInBattle || !BattleConsumable::IsRequestable(*request->effect)) {
        engine::Debug::LogWarning(fmt::format("TankEffectRequest from player {0} refused: {1}", sender,
                                              senderInBattle ? request->effect->ToString() : "no vehicle in the battle"));
        return;
    }
    target->ApplyEffect(*request->effect);
}

// Handles two events with different payloads: an apply carries the effect itself with the
// vehicle's id in `int1`, a cancellation carries the vehicle's id in `int1` and the effect's id in
// `int2`.
void BattleController::OnVehicleEffectChanges(EventId id, EventInfo* info) {
    if (id == EventId::TankEffectApply) {
        const auto* applied = dynamic_cast<EventInfo_IE*>(info);
        if (applied == nullptr || applied->effect == nullptr) return;
        VehicleController* target = Registered(applied->int1);
        // An effect the vehicle does not accept gets no cell in the panel either.
        if (target == nullptr || !target->FixateEffect(applied->effect)) return;
        if (target == myVehicle) {
            UpwardLink<VehicleWeaponServices>::Get().AddCell(applied->effect->UI_Id(), applied->effect->IconName());
        }
        return;
    }
    const auto* cancelled = dynamic_cast<EventInfo_II*>(info);
    if (cancelled == nullptr) return;
    VehicleController* vehicle = Registered(cancelled->int1);
    if (vehicle == nullptr) return;
    if (vehicle == myVehicle) {
        const auto& effects = vehicle->Effects();
        // The cell has to be removed before `TakeEffectAway` below, since its UI id is read from
        // the effect the vehicle still holds. An id not held removes no cell.
        if (const auto held = effects.find(cancelled->int2); held != effects.end() && held->second != nullptr) {
            UpwardLink<VehicleWeaponServices>::Get().RemoveCell(held->second->UI_Id());
        }
    }
    vehicle->TakeEffectAway(cancelled->int2);
}

void BattleController::CheckMyEffects() {
    IEPanel* panel = IEPanel::Instance();
    if (panel == nullptr || myVehicle == nullptr) return;
    for (const auto& [effectId, effect] : myVehicle->Effects()) {
        if (effect == nullptr) continue;
        if (IECell* cell = panel->GetCell(effect->UI_Id())) {
            // Rounded up, so a running effect does not show 0: 2.1 s left reads 3 and 0.4 s reads
            // 1.
            cell->SetTimer(static_cast<std::int32_t>(std::ceil(effect->Remain())));
        }
    }
}

void BattleController::OnShellEffect(EventId /*id*/, EventInfo* info) {
    const auto* shell = dynamic_cast<EventInfo_IE*>(info);
    // Only the client whose player was hit goes on; the others drop the event, so the effect is
    // applied once, by its owner.
    if (shell == nullptr || shell->effect == nullptr || shell->int1 != myPlayerId || myVehicle == nullptr) return;
    myVehicle->ApplyEffect(*shell->effect);
}

// Each client explodes its copy of the victim, but the books are split: the victim's owner counts
// the death and the attacker's owner counts the kill and the experience. That way each is booked
// once in the room.
void BattleController::OnVehicleKilled(EventId /*id*/, EventInfo* info) {
    const auto* kill = dynamic_cast<EventInfo_III*>(info);
    if (kill == nullptr) return;
    VehicleController* victim = Registered(kill->int1);
    // A victim already out of action is skipped, so a repeated kill message books nothing more.
    if (victim == nullptr || !victim->IsAvailable()) return;
    // The helicopters' scores come with their crash (`HelicopterKilled`), whoever shot them.
    if (GameData::IsGame(Game::Gorvint)) {
        victim->Explode();
        if (victim == myVehicle) {
            UpwardLink<StatTableLink>::Get().Show(GameStat, myPlayerId, StatTableState::AfterDeath);
        }
        return;
    }
    VehicleController* attacker = Registered(kill->int2);
    if (attacker == nullptr) return;
    victim->Explode();
    // Both calls can run on one client, for example when it owns the bot that its player
    // destroyed. A vehicle that destroys itself reaches both too, and the attacker's side then
    // turns it away.
    if (victim->IsMine()) OnMySideVictim(*victim, *attacker);
    if (attacker->IsMine()) OnMySideAttacker(*victim, *attacker);
}

// The same split as for ground vehicles, but limited to the own vehicle: this client books its own
// death or its own kill and ignores crashes between others.
void BattleController::OnHelicopterKilled(EventId /*id*/, EventInfo* info) {
    const auto* kill = dynamic_cast<EventInfo_IIV*>(info);
    if (kill == nullptr) return;
    VehicleController* victim = Registered(kill->int1);
    if (victim == nullptr || !victim->IsAvailable() || myVehicle == nullptr) return;
    const std::int32_t attackerId = kill->int2;
    if (victim == myVehicle) {
        // A crash of one's own making counts neither as a death nor as an offence to avenge.
        if (attackerId == myPlayerId) return;
        // Noted before the attacker is looked up, so revenge stays possible even if the attacker
        // is not registered at this moment. Only the server's report needs the attacker's vehicle.
        lastOffender = attackerId;
        ScoreCounter::DeathInto(*myVehicle, 1);
        if (const VehicleController* attacker = Registered(attackerId)) {
            if (Http::BattleServer* report = Report()) report->Death(ProfileOf(*attacker));
        } else {
            engine::Debug::LogError(fmt::format("Attacker {0} not found in all helicopters.", attackerId));
        }
        return;
    }
    if (attackerId != myPlayerId || ProfileInfo::IsBattleTutorial()) return;
    const std::int32_t experience = BonusDispatcher::ExperienceBonusAmount(*victim, *myVehicle, true);
    if (Http::BattleServer* report = Report()) report->Kill(ProfileOf(*victim), experience);
    // A kill worth no experience has been reported to the server by now but adds no score, kill or
    // notice here.
    if (experience == 0) return;
    ScoreCounter::ScoreInto(*myVehicle, experience);
    const std::int32_t victimId = kill->int1;
    if (lastOffender == victimId) {
        // Cleared on success, so one death can be avenged once; the next own death sets it again.
        lastOffender = 0;
        EventInfo_I revenge(victimId);
        Dispatcher::SendLocalEvent(EventId::RevengeDone, &revenge);
    }
    EventInfo_I acquired(experience);
    Dispatcher::SendLocalEvent(EventId::ExperienceAcquired, &acquired);
    ScoreCounter::KillInto(*myVehicle, 1);
    // The name comes from the score row, so a victim without one gives no notice.
    if (const auto row = GameStat.find(victimId); row != GameStat.end() && row->second != nullptr) {
        UpwardLink<BattleHud>::Get().ShowKillNotice(row->second->playerName);
    }
}

void BattleController::OnMySideVictim(VehicleController& victim, VehicleController& attacker) {
    // Counted for bots too, as this client keeps the rows of the bots it owns. What follows
    // concerns the human player alone.
    ScoreCounter::DeathInto(victim, 1);
    if (victim.IsBot()) return;
    lastOffender = attacker.data != nullptr ? attacker.data->playerId : 0;
    if (Http::BattleServer* report = Report()) report->Death(ProfileOf(attacker));
}

void BattleController::OnMySideAttacker(VehicleController& victim, VehicleController& attacker) {
    // Neither destroying oneself nor a teammate earns a kill or experience. The victim's side has
    // booked the death separately.
    if (&victim == &attacker || VehicleController::AreFriends(&victim, &attacker)) return;
    const std::int32_t experience = BonusDispatcher::ExperienceBonusAmount(victim, attacker, true);
    // A bot's kill goes into its score row but not to the game server.
    if (!attacker.IsBot()) {
        if (Http::BattleServer* report = Report()) report->Kill(ProfileOf(victim), experience);
    }
    ScoreCounter::KillInto(attacker, 1);
    ScoreCounter::ScoreInto(attacker, experience);
    // A bot's part ends with its scores: revenge, notice and the experience event belong to the
    // local player.
    if (attacker.IsBot()) return;
    const std::int32_t victimId = victim.data != nullptr ? victim.data->playerId : 0;
    // The tutorial has no revenge and no kill notice, but the experience event below is still
    // sent.
    if (!ProfileInfo::IsBattleTutorial()) {
        if (lastOffender == victimId) {
            lastOffender = 0;
            EventInfo_I revenge(victimId);
            Dispatcher::SendLocalEvent(EventId::RevengeDone, &revenge);
        }
        if (victim.data != nullptr && GameStat.contains(victimId)) {
            UpwardLink<BattleHud>::Get().ShowKillNotice(victim.data->playerName);
        }
    }
    EventInfo_I acquired(experience);
    Dispatcher::SendLocalEvent(EventId::ExperienceAcquired, &acquired);
}

void BattleController::OnDeathAnimationDone(EventId /*id*/, EventInfo* /*info*/) {
    UpwardLink<StatTableLink>::Get().Show(GameStat, myPlayerId, StatTableState::AfterDeath);
}

void BattleController::AfterCountdown() {
    // The vehicle or the connection may have been lost since the countdown began; then there is no
    // respawn.
    if (myVehicle == nullptr || !net::Network::IsConnected()) return;
    myVehicle->MakeRespawn(true, false);
}

void BattleController::OnVehicleRespawned(EventId /*id*/, EventInfo* info) {
    const auto* respawned = dynamic_cast<EventInfo_I*>(info);
    // Respawns of other vehicles arrive here as well and must neither close this player's table
    // nor use up the remembered bonuses.
    if (respawned == nullptr || respawned->int1 != myPlayerId) return;
    UpwardLink<StatTableLink>::Get().Hide();
    ApplyAfterRespawnBonus();
}

void BattleController::RememberBonus(BonusType type, std::int32_t price) {
    // Only stored here, since a dead vehicle has no use for the effect; the own respawn applies
    // the list in the order of purchase.
    if (BattleController* battle = Instance()) battle->afterRespawnBonuses.push_back({type, price});
}

void BattleController::ApplyAfterRespawnBonus() {
    if (afterRespawnBonuses.empty()) return;
    for (const AfterRespawnBonus& bonus : afterRespawnBonuses) {
        if (myVehicle == nullptr) break;
        // The start is taken from the network clock, which the clients share, rather than from
        // local time.
        const double now = net::Network::Time();
        if (bonus.type == BonusType::Reload) {
            // A product modifier of 2.0 doubles the rate of fire.
            myVehicle->ApplyEffect(VehicleEffect(-1, EffectParameterType::RoF, VehicleEffect::ModifierType::Product, 2.0f,
                                                 kAfterRespawnBonusDuration, now, BonusType::Reload, IEIcon::Bonus_ROF, -1));
        } else if (bonus.type == BonusType::Attack) {
            // A product modifier of 1.5 turns an attack of 100 into 150.
            myVehicle->ApplyEffect(VehicleEffect(-1, EffectParameterType::Attack, VehicleEffect::ModifierType::Product,
                                                 1.5f, kAfterRespawnBonusDuration, now, BonusType::Attack,
                                                 IEIcon::Bonus_Attack, -1));
        }
    }
    // Emptied after one pass, so a purchase serves a single respawn. It must stay outside the
    // loop, which is still iterating over the list.
    afterRespawnBonuses.clear();
}

void BattleController::OnItemTaken(EventId /*id*/, EventInfo* info) {
    const auto* taken = dynamic_cast<EventInfo_III*>(info);
    if (taken == nullptr) return;
    const auto type = static_cast<BonusType>(taken->int1);
    // The payload holds the bonus type in `int1`, the amount handed to `TakeBonus` in `int2` and
    // the taker's id in `int3`. A take for a vehicle not registered yet is logged and dropped, not
    // kept for later.
    if (VehicleController* taker = Registered(taken->int3)) {
        taker->TakeBonus(type, taken->int2);
        return;
    }
    engine::Debug::LogWarning(fmt::format(
        "Got network event TakeBonus with type '{0}' but vehicle not registered. Maybe still initializing!",
        EnumNames::Name(type)));
}

bool BattleController::CheckHit(std::int32_t hitMask, const physics::RaycastHit& hit) {
    // A hit without a collider has no critical zone to filter and counts as it is.
    if (hit.collider == nullptr) return true;
    engine::GameObject* hitObject = hit.collider->gameObject();
    // The mask is applied to critical zones alone; a hit on any other layer passes without a look
    // at it.
    if (hitObject->layer() != engine::LayerMask::NameToLayer("CritZone")) return true;
    // A critical zone sits on its own layer, which says nothing about whose vehicle it is, so the
    // mask is tested against the root object. With the root on layer 9, the hit counts only if
    // `hitMask` contains bit 9, that is 512.
    const engine::GameObject* vehicle = hitObject->transform()->root()->gameObject();
    return MiscTools::CheckIfLayerInMask(hitMask, vehicle->layer());
}

void BattleController::ShowStatTable() {
    StatTableLink& table = UpwardLink<StatTableLink>::Get();
    if (table.OnScreen()) {
        // The button closes only the table it opened itself. One shown for another reason, such as
        // after a death or at the battle's end, stays on screen.
        if (table.State() == StatTableState::Quit) table.Hide();
        return;
    }
    table.Show(GameStat, myPlayerId, StatTableState::Quit);
}
