/*
 * Owns the markers by player id and routes battle events to them. `Awake` builds a pool of waiting
 * markers; `AddIndicator` takes one from it, or makes a new one when it is empty, binds it to the
 * vehicle and initialises it. Removal destroys a marker instead of returning it to the pool. The
 * event handlers look a marker up with `GetIndicator` and do nothing for a player without one. The
 * ids of the gold-rush leader and the last offender are kept here, so that a change can clear the
 * previous marker before marking the next.
 */
#include "src/hud/indicators/tank_indicators.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(TankIndicators, KR_FIELD(tankIndicatorPrefab));

namespace {

// Preloaded markers wait this far along the world's right axis.
constexpr float kOutOfSight = 5000.0f;

// A vehicle without a record counts as player 0, so all such vehicles share one entry in
// `indicators`.
std::int32_t PlayerIdOf(const VehicleController& vehicle) {
    return vehicle.data != nullptr ? vehicle.data->playerId : 0;
}

}  // namespace

void TankIndicators::Awake() {
    instance = this;
    preloadedIndicators = PreloadIndicators();
    // One preloaded marker answers for all, since they come from the same template. With an empty
    // pool both flags are false and the two optional events are not subscribed.
    withChatBubble = !preloadedIndicators.empty() && preloadedIndicators.back()->chatMessageWrapper;
    withConsumableIcon = !preloadedIndicators.empty() && preloadedIndicators.back()->usedConsumableWrapper;
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &TankIndicators::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &TankIndicators::OnTankDamageApplied},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankHealthChanged, {this, &TankIndicators::OnTankHealthChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &TankIndicators::OnTankKilled}, Dispatcher::NORMAL_PRIORITY);
    if (withChatBubble) {
        Dispatcher::Subscribe(EventId::BattleChatCommand, {this, &TankIndicators::OnBattleChatCommand},
                              Dispatcher::NORMAL_PRIORITY);
    }
    if (withConsumableIcon) {
        Dispatcher::Subscribe(EventId::ConsumableUsed, {this, &TankIndicators::OnConsumableUsed},
                              Dispatcher::NORMAL_PRIORITY);
    }
}

void TankIndicators::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &TankIndicators::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &TankIndicators::OnTankDamageApplied});
    Dispatcher::Unsubscribe(EventId::TankHealthChanged, {this, &TankIndicators::OnTankHealthChanged});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &TankIndicators::OnTankKilled});
    // Uses the flags stored in `Awake`; the pool cannot be asked again, as it may have been used
    // up by now.
    if (withChatBubble) Dispatcher::Unsubscribe(EventId::BattleChatCommand, {this, &TankIndicators::OnBattleChatCommand});
    if (withConsumableIcon) Dispatcher::Unsubscribe(EventId::ConsumableUsed, {this, &TankIndicators::OnConsumableUsed});
    goldLeaderId = 0;
    goldRushAward = 0;
    indicators.clear();
    if (instance == this) instance = nullptr;
}

TankIndicator* TankIndicators::MakeIndicator() {
    if (tankIndicatorPrefab == nullptr) return nullptr;
    engine::GameObject* made = engine::Instantiate(*tankIndicatorPrefab, transform());
    TankIndicator* marker = made != nullptr ? made->GetComponent<TankIndicator>() : nullptr;
    if (marker == nullptr) {
        engine::Debug::LogError("[TankIndicators] the marker template has no TankIndicator");
        // The copy already sits in the scene under this object, so it is destroyed here rather
        // than left behind unused.
        if (made != nullptr) engine::Object::Destroy(made);
    }
    return marker;
}

std::vector<engine::Ref<TankIndicator>> TankIndicators::PreloadIndicators() {
    std::vector<engine::Ref<TankIndicator>> stack;
    for (std::int32_t i = 0; i < GameData::maxPlayers; ++i) {
        TankIndicator* marker = MakeIndicator();
        // One failure ends the loop: the same template would fail again, logging the same error
        // for each remaining player.
        if (marker == nullptr) break;
        marker->transform()->SetPosition(engine::Vector3::right() * kOutOfSight);
        stack.emplace_back(marker);
    }
    return stack;
}

TankIndicator* TankIndicators::AddIndicator(VehicleController& vehicle) {
    if (instance == nullptr) return nullptr;
    TankIndicator* marker = nullptr;
    // Skips pool entries whose marker no longer exists; each pass removes one entry, so the loop
    // ends at the latest with an empty pool.
    while (marker == nullptr && !instance->preloadedIndicators.empty()) {
        marker = instance->preloadedIndicators.back().Get();
        instance->preloadedIndicators.pop_back();
    }
    if (marker == nullptr) marker = instance->MakeIndicator();
    if (marker == nullptr) return nullptr;
    const std::int32_t playerId = PlayerIdOf(vehicle);
    // Has to come before the new entry is stored: overwriting the old one would lose the reference
    // and leave its marker in the scene. The marker just taken is not in the map yet and is not
    // affected.
    RemoveIndicator(playerId);
    marker->SetVehicle(&vehicle);
    if (vehicle.data != nullptr) marker->gameObject()->SetName(vehicle.data->playerName);
    marker->transform()->SetParent(instance->transform(), false);
    marker->transform()->SetLocalPosition(engine::Vector3::zero());
    marker->SetHidden(false);
    // Needs `SetVehicle` first, because the bar reads the maximum through the bound vehicle.
    // Passing that maximum starts the bar full, for example 200 / 200 = 1.
    marker->RedrawHealthBar(vehicle.data != nullptr ? vehicle.data->maxArmor : 0);
    instance->indicators[playerId] = marker;
    marker->Init();
    return marker;
}

void TankIndicators::RemoveIndicator(VehicleController& vehicle) {
    // Removes the marker only if it still belongs to this very vehicle. If the player already has
    // a newer vehicle under the same id, a late removal of the old one leaves the new marker in
    // place.
    if (IndicatorOf(vehicle) != nullptr) RemoveIndicator(PlayerIdOf(vehicle));
}

TankIndicator* TankIndicators::IndicatorOf(const VehicleController& vehicle) {
    TankIndicator* marker = GetIndicator(PlayerIdOf(vehicle));
    return marker != nullptr && marker->Vehicle() == &vehicle ? marker : nullptr;
}

void TankIndicators::RemoveIndicator(std::int32_t playerId) {
    if (instance == nullptr) return;
    const auto found = instance->indicators.find(playerId);
    if (found == instance->indicators.end()) return;
    // The entry is erased below even when its marker is already gone, so no dead reference stays
    // in the map.
    if (TankIndicator* marker = found->second.Get()) engine::Object::Destroy(marker->gameObject());
    instance->indicators.erase(found);
}

TankIndicator* TankIndicators::GetIndicator(std::int32_t playerId) {
    if (instance == nullptr) return nullptr;
    const auto found = instance->indicators.find(playerId);
    return found != instance->indicators.end() ? found->second.Get() : nullptr;
}

void TankIndicators::SetGoldRushAward(std::int32_t award) {
    // Stored even when the leader has no marker at the moment, so that a later `SetGoldRushLeader`
    // can apply it.
    goldRushAward = award;
    if (TankIndicator* leader = GetIndicator(goldLeaderId)) leader->SetAward(award);
}

void TankIndicators::SetGoldRushLeader(std::int32_t newLeaderId) {
    // Clearing comes first so that naming the same leader again ends with the award shown: the
    // marker goes to 0 and then back to `goldRushAward`.
    if (TankIndicator* old = GetIndicator(goldLeaderId)) old->SetAward(0);
    goldLeaderId = newLeaderId;
    if (TankIndicator* leader = GetIndicator(goldLeaderId)) leader->SetAward(goldRushAward);
}

void TankIndicators::SetOffenderForMain(std::int32_t id) {
    // Naming the same offender again leaves the mark on without switching it off in between.
    if (id != lastOffenderForMainId) {
        if (TankIndicator* old = GetIndicator(lastOffenderForMainId)) old->SetIsOffenderForMain(false);
    }
    if (TankIndicator* marker = GetIndicator(id)) marker->SetIsOffenderForMain(true);
    lastOffenderForMainId = id;
}

// Applies the stored award and leader again to the markers that exist by now.
void TankIndicators::OnMainTankAppeared(EventId, EventInfo*) {
    SetGoldRushAward(goldRushAward);
    SetGoldRushLeader(goldLeaderId);
}

void TankIndicators::OnTankDamageApplied(EventId, EventInfo* info) {
    const std::optional<HudEventCheck::DamageApplied> hit = HudEventCheck::ReadDamageApplied(info);
    // Only damage dealt by this client pops up; hits by other players are dropped here.
    if (!hit.has_value() || hit->attacker != BattleState::MyPlayerId()) return;
    if (TankIndicator* marker = GetIndicator(hit->victim)) marker->AnimateLblPopupDamage(hit->damage);
}

void TankIndicators::OnTankHealthChanged(EventId, EventInfo* info) {
    const auto* health = dynamic_cast<const EventInfo_II*>(info);
    if (health == nullptr) return;
    if (TankIndicator* marker = GetIndicator(health->int1)) marker->RedrawHealthBar(health->int2);
}

void TankIndicators::OnTankKilled(EventId, EventInfo* info) {
    const std::optional<std::int32_t> victim = HudEventCheck::ReadKilled(info);
    if (!victim.has_value()) return;
    // The unchecked cast relies on `ReadKilled` having returned a value, so it must stay below
    // that check.
    const std::int32_t killer = static_cast<const EventInfo_III*>(info)->int2;
    if (*victim == BattleState::MyPlayerId()) {
        SetOffenderForMain(killer);
    } else if (*victim == lastOffenderForMainId && killer == BattleState::MyPlayerId()) {
        SetOffenderForMain(0);
    }
}

void TankIndicators::OnBattleChatCommand(EventId, EventInfo* info) {
    // `Record` is given the event before the marker is looked up, so a command from a player
    // without a visible marker still passes through it.
    const std::optional<BattleChatPanelItemData> data = lastChatCommand.Record(info);
    if (!data.has_value()) return;
    TankIndicator* marker = GetIndicator(data->netPlayerId);
    VehicleController* vehicle = marker != nullptr ? marker->Vehicle() : nullptr;
    if (vehicle == nullptr || vehicle->IsBot() || marker->Hidden()) return;
    marker->SetupChatMessage(data);
}

void TankIndicators::OnConsumableUsed(EventId id, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_II*>(info);
    if (used == nullptr || !HudEventCheck::FromOwner(id, used->int1)) return;
    // Written before the marker checks, so these two hold the last accepted use even when no icon
    // is shown for it, as with a bot or a hidden marker.
    usedConsumableNetPlayerId = used->int1;
    usedConsumableId = used->int2;
    TankIndicator* marker = GetIndicator(usedConsumableNetPlayerId);
    VehicleController* vehicle = marker != nullptr ? marker->Vehicle() : nullptr;
    if (vehicle == nullptr || vehicle->IsBot() || marker->Hidden()) return;
    marker->SetupUsedConsumable(
        UsedConsumableData(usedConsumableNetPlayerId, usedConsumableId, engine::Time::realtimeSinceStartup()));
}
