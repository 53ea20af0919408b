/*
 * Runs one consumable's slot from the readiness check to the spawned battle item. Use checks
 * first, then reports to the server, takes one from the count, restarts the reload, applies
 * effects and raises the spawn event. The count lives in the shared BattleState inventory, not in
 * the slot, so Amount and SetAmount look it up by id at each call. View ids of cached spawns stay
 * in a set until their end event arrives, and the slot is subscribed to that event exactly while
 * the set is not empty.
 */
#include "src/weapons/battle_consumable.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/server/battle_server.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/loaded_asset_bundle.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/vehicle_effect.h"

namespace {

// The spawn and its later removal from the room's cache must use the same code, or the removal
// would not match the cached event.
constexpr std::uint8_t kBattleItemSpawn = 4;

// Returns the first entry with this id, or null. The pointer leads into the shared inventory, so
// use it at once and do not keep it across a change there.
std::pair<std::int32_t, std::int32_t>* InventoryEntry(std::int32_t id) {
    auto& inventory = BattleState::battleInventory;
    const auto found = std::ranges::find(inventory, id, &std::pair<std::int32_t, std::int32_t>::first);
    return found != inventory.end() ? &*found : nullptr;
}

std::int32_t BattleConsumablePlayerIdOf(const VehicleController& vehicle) {
    return vehicle.data != nullptr ? vehicle.data->playerId : 0;
}

// The aimed point in the target's own coordinates.
engine::Vector3 AimPointLocalTo(const VehicleController& owner, const VehicleController* target) {
    if (target == nullptr) return {};
    // In the target's frame the point stays on the same spot of the vehicle while it moves or
    // turns.
    return target->transform()->InverseTransformPoint(owner.AimPoint().point);
}

}  // namespace

// info must not be null. It is moved into the first declared member, and the later initialisers
// read that member, so consumableInfo has to stay declared ahead of them.
BattleConsumable::BattleConsumable(VehicleController& owner, std::shared_ptr<const ConsumableInfo> info)
    : consumableInfo(std::move(info)),
      id(consumableInfo->id),
      owner(owner),
      name(consumableInfo->name),
      prefabName(consumableInfo->prefabName),
      readyTime(engine::Time::time() + consumableInfo->firstDelay),
      effects(VehicleEffect::LoadEffects(*consumableInfo)) {}

BattleConsumable::~BattleConsumable() {
    // The subscription holds a pointer to this slot, so it must not outlive it.
    if (IsSubscribed()) {
        Dispatcher::Unsubscribe(EventId::CachedBattleConsumableDestroyed,
                                {this, &BattleConsumable::UnregistreCachedConsumable});
    }
}

std::int32_t BattleConsumable::Amount() const {
    const auto* entry = InventoryEntry(id);
    return entry != nullptr ? entry->second : 0;
}

void BattleConsumable::SetAmount(std::int32_t amount) {
    if (auto* entry = InventoryEntry(id)) {
        entry->second = amount;
    } else {
        // An id without an entry gets one, whatever the amount.
        BattleState::battleInventory.emplace_back(id, amount);
    }
}

bool BattleConsumable::ReadyForUse() const { return engine::Time::time() >= readyTime; }

float BattleConsumable::ReloadProgress() const {
    // Must be the delay that readyTime was set from, or the fraction would be wrong. With a reload
    // of 20 seconds and 8 left, the result is 1 - 8 / 20 = 0.6.
    const float delay = firstReload ? consumableInfo->firstDelay : consumableInfo->reloadTime;
    if (std::fabs(delay) < 1e-6f) return 0.0f;
    return std::clamp(1.0f - (readyTime - engine::Time::time()) / delay, 0.0f, 1.0f);
}

// Reports the change from waiting to ready, and the query itself changes the state: a second
// caller would miss the signal. It arms again only when a query falls in a waiting period.
bool BattleConsumable::Reloaded() {
    const bool ready = ReadyForUse();
    const bool result = ready && !wasReadyBefore;
    wasReadyBefore = ready;
    return result;
}

// Ends the wait rather than starting one: the ready time becomes now, so ReadyForUse holds at
// once.
void BattleConsumable::Reload() { readyTime = engine::Time::time(); }

bool BattleConsumable::CanBeUsed(VehicleController* user) const {
    if (!net::Network::InRoom() || Amount() < 1 || !ReadyForUse() || user == nullptr) return false;
    VehicleController* target = user->Target();
    // A super weapon ignores its target type and goes straight to the enemy test at the end, which
    // an Enemy consumable reaches too.
    if (!consumableInfo->isSuperWeapon) {
        switch (consumableInfo->targetType) {
            case ConsumableTargetType::None: return CheckOtherConditions(user);
            case ConsumableTargetType::Friend: return target != nullptr && VehicleController::AreFriends(user, target);
            case ConsumableTargetType::Enemy: break;
            default: return false;
        }
    }
    return target != nullptr && !VehicleController::AreFriends(user, target);
}

bool BattleConsumable::CheckOtherConditions(VehicleController* user) const {
    // Exactly one effect, and that on armour. A consumable that adds a second effect can be used
    // at full armour.
    const bool healthKit = effects.size() == 1 && effects.front().Type() == EffectParameterType::Armor;
    if (!healthKit) return true;
    return user->Armor() != user->MaxArmor();
}

bool BattleConsumable::Use() {
    if (!CanBeUsed(&owner)) return false;
    // Tested before anything is reported or spent, so a refused use costs neither count nor
    // reload.
    if (!prefabName.empty() && !HasItemTemplate(prefabName)) {
        engine::Debug::LogError(fmt::format("Consumable {0} not used: no battle item template \"{1}\"", id, prefabName));
        return false;
    }
    if (auto* server = Http::BattleServer::Instance()) server->UseConsumable(id);
    // Super weapons keep their count here. For the rest CanBeUsed has required at least 1, so the
    // count does not go below 0.
    if (!consumableInfo->isSuperWeapon) SetAmount(Amount() - 1);
    readyTime = engine::Time::time() + consumableInfo->reloadTime;
    // Changes together with readyTime, because ReloadProgress picks its divisor by this flag.
    firstReload = false;
    if (!consumableInfo->effects.empty()) ApplyEffects();
    if (!prefabName.empty()) SpawnItem();
    if (owner.IsMine()) {
        EventInfo_II used(BattleConsumablePlayerIdOf(owner), id);
        Dispatcher::Send(EventId::ConsumableUsed, &used, Dispatcher::EventTargetType::ToAll);
        AudioDispatcher::PlayClip(UIBattleSoundEnum::Consumable, std::to_string(id));
    }
    return true;
}

void BattleConsumable::ApplyEffects() {
    for (const VehicleEffect& effect : effects) {
        if (consumableInfo->targetType == ConsumableTargetType::None) {
            owner.ApplyEffect(effect);
            continue;
        }
        VehicleController* target = owner.Target();
        // Without the target's data there is no player id to address, so the effect is skipped.
        if (target == nullptr || target->data == nullptr) continue;
        // The request owns a copy, so it does not depend on the slot's own list.
        EventInfo_IE request(target->data->playerId, std::make_shared<VehicleEffect>(effect));
        // Requests for bots go to the master client, others to the player who has the target's id.
        if (target->IsBot()) {
            Dispatcher::Send(EventId::TankEffectRequest, &request, Dispatcher::EventTargetType::ToMaster);
        } else {
            Dispatcher::Send(EventId::TankEffectRequest, &request, Dispatcher::EventTargetType::ToSpecific,
                             target->data->playerId);
        }
    }
}

void BattleConsumable::SpawnItem() {
    const std::int32_t ownerId = BattleConsumablePlayerIdOf(owner);
    VehicleController* target = owner.Target();
    std::shared_ptr<InstantiationDataBase> payload;
    // Tested before the target type, as in CanBeUsed, so a super weapon gets its own payload
    // whatever its target type says.
    if (consumableInfo->isSuperWeapon) {
        payload = InstantiationDataSuperWeapon::Create(ownerId, id, owner.TargetId(), AimPointLocalTo(owner, target));
    } else if (consumableInfo->targetType == ConsumableTargetType::Enemy) {
        payload = InstantiationDataConsumableWeapon::Create(ownerId, id, owner.TargetId(),
                                                            AimPointLocalTo(owner, target));
    } else {
        payload = InstantiationDataConsumable::Create(ownerId, id);
    }
    // Chosen by the sender and sent along, so receivers share one id for the item and the cached
    // event can be found by it later.
    const std::int32_t viewId = net::Network::AllocateViewId();
    const bool cached = IsCachable(prefabName);
    net::Hashtable content{{"prefabName", prefabName},
                           {"position", owner.GetConsumableInstantiatePosition(prefabName)},
                           {"rotation", owner.transform()->rotation()},
                           {"netId", viewId},
                           {"data", payload->GetObjectArray()}};
    // The id is noted before the event goes out, so a report of the item's end cannot come ahead
    // of it.
    PrepareToHandleConsumableDestroyed(cached, viewId);
    net::RaiseEventOptions options;
    // All includes the sender, so this client gets the spawn through the same event as the others.
    // A cached event also reaches players who join later.
    options.Receivers = net::ReceiverGroup::All;
    options.CachingOption = cached ? net::EventCaching::AddToRoomCache : net::EventCaching::DoNotCache;
    net::Network::RaiseEvent(kBattleItemSpawn, net::Value(std::move(content)), options, true);
}

void BattleConsumable::PrepareToHandleConsumableDestroyed(bool cached, std::int32_t viewId) {
    if (!cached) return;
    const std::lock_guard lock(cachedLock);
    // A repeated id is logged and the set stays as it was. The message says that the id is already
    // registered and the earlier object may not have been destroyed properly.
    if (cachedConsumablesViewId.contains(viewId)) {
        engine::Debug::LogError(fmt::format(
            "Ошибка: ID - {0} уже зарегистрирован, возможно предыдущий объект не был корректно уничтожен", viewId));
        return;
    }
    // Has to be asked before the insert: the first id subscribes and later ones find the
    // subscription in place.
    if (cachedConsumablesViewId.empty()) {
        Dispatcher::Subscribe(EventId::CachedBattleConsumableDestroyed,
                              {this, &BattleConsumable::UnregistreCachedConsumable}, 3);
    }
    cachedConsumablesViewId.insert(viewId);
}

void BattleConsumable::UnregistreCachedConsumable(EventId eventId, EventInfo* info) {
    if (eventId != EventId::CachedBattleConsumableDestroyed) return;
    const auto* destroyed = dynamic_cast<const EventInfo_I*>(info);
    if (destroyed == nullptr || !owner.IsMine()) return;
    const std::int32_t viewId = destroyed->int1;
    {
        // The lock covers the set alone and is released before the network call below, since this
        // mutex cannot be taken twice by one thread.
        const std::lock_guard lock(cachedLock);
        // The event reaches other subscribed slots as well; an id that is not in this set is left
        // to them.
        if (cachedConsumablesViewId.erase(viewId) == 0) return;
        if (cachedConsumablesViewId.empty()) {
            Dispatcher::Unsubscribe(EventId::CachedBattleConsumableDestroyed,
                                    {this, &BattleConsumable::UnregistreCachedConsumable});
        }
    }
    if (net::Network::OfflineMode()) return;
    net::RaiseEventOptions options;
    options.CachingOption = net::EventCaching::RemoveFromRoomCache;
    // The content works as a filter: with netId 1005, the cached spawn that carries netId 1005
    // goes and spawns with other ids stay.
    net::Network::RaiseEvent(kBattleItemSpawn, net::Value(net::Hashtable{{"netId", viewId}}), options, true);
}

// The effect must equal one in the catalogue record in type, modifier, value and duration. The
// values are compared exactly, so even a slight difference gives false.
bool BattleConsumable::IsRequestable(const VehicleEffect& effect) {
    if (effect.Source() != BonusType::Consumable) return false;
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(effect.ConsumableId());
    if (info == nullptr || info->targetType == ConsumableTargetType::None) return false;
    for (const VehicleEffect& listed : VehicleEffect::LoadEffects(*info)) {
        if (listed.Type() == effect.Type() && listed.ModType() == effect.ModType() &&
            listed.ModValue() == effect.ModValue() && listed.Duration() == effect.Duration()) {
            return true;
        }
    }
    return false;
}

bool BattleConsumable::HasItemTemplate(const std::string& prefabName) {
    const std::string bundle =
        AssetBundleManager::RemapVariantName(AssetBundleManager::FindAssetBundle(AssetBundleManager::GameBundle(kItemsBundle)));
    std::string error;
    const LoadedAssetBundle* open = AssetBundleManager::GetLoadedAssetBundle(bundle, error);
    // A bundle that is not open counts as lacking the template, so Use refuses until it is loaded.
    return open != nullptr && open->m_AssetBundle->Contains(prefabName);
}

bool BattleConsumable::IsCachable(const std::string& templateName) {
    return templateName == "Landmine" || templateName == "Shield";
}
