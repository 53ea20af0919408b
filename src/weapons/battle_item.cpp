/*
 * Sets up a networked battle item from its spawn data, works out its power, damages vehicles
 * around a point and takes the item out of the room. OnNetInstantiate comes first: it fills the
 * record, the owner and the power parameter that the later methods use, and AimedBattleItem adds
 * the target. The removing flag is shared by refusal and both removal methods, so an item's
 * removal is started once. Power is computed per vehicle from the consumable's record.
 */
#include "src/weapons/battle_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/item_damage.h"
#include "src/weapons/sphere_contacts.h"
#include "src/weapons/vehicle_effect.h"

KR_COMPONENT(BattleItem);
KR_DERIVED_COMPONENT(AimedBattleItem, BattleItem);
KR_DERIVED_COMPONENT(SuperWeapon, AimedBattleItem);
KR_DERIVED_COMPONENT(ConsumableWeapon, AimedBattleItem);

namespace {

VehicleController* Registered(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}

// Converting a double outside the int range is undefined in C++, so the value is clamped first.
// 12.9 gives 12, -12.9 gives -12, 3e9 gives 2147483647 and NaN gives 0.
std::int32_t TruncatedToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(std::trunc(value), std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool BattleItem::OnNetInstantiate(const net::MessageInfo& info) {
    instantiationTime = info.Timestamp;
    std::string error;
    auto payload = InstantiationDataBase::Parse<InstantiationDataConsumable>(netView.InstantiationData, &error);
    if (payload == nullptr) {
        Refuse(fmt::format("its set-up data does not read: {0}", error));
        return false;
    }
    instantiationData = payload;
    consumableInfo = ConsumableInfo::GetInfo(payload->ConsumableId());
    if (consumableInfo == nullptr) {
        Refuse(fmt::format("consumable {0} is not in the catalogue", payload->ConsumableId()));
        return false;
    }
    powerParameter = VehicleEffect::ConvertToParameterType(
        static_cast<VehicleEffect::PowerParameterType>(consumableInfo->powerParameter));
    owner = Registered(payload->OwnerId());
    // Unlike the two failures above, a missing owner is logged without destroying the object here,
    // and setUp stays false.
    if (!owner) {
        engine::Debug::LogError(fmt::format("[BattleItem] Can't find owner '{0}' for {1}, {2}", payload->OwnerId(),
                                            gameObject()->name(), consumableInfo->name));
        return false;
    }
    setUp = true;
    return true;
}

bool AimedBattleItem::OnNetInstantiate(const net::MessageInfo& info) {
    if (!BattleItem::OnNetInstantiate(info)) return false;
    auto aimed = InstantiationDataBase::Parse<InstantiationDataAimed>(NetView().InstantiationData);
    if (aimed == nullptr) {
        engine::Debug::LogError(fmt::format("[BattleItem] {0}: its set-up data names no target", gameObject()->name()));
        return false;
    }
    // May be null: an id with no registered vehicle is no error here, so users of target must test
    // it.
    target = Registered(aimed->TargetId());
    aimPointLocalToTarget = aimed->AimPointLocalToTarget();
    // Moved last, because the two lines above still read through aimed.
    instantiationData = std::move(aimed);
    return true;
}

void BattleItem::Refuse(const std::string& why) {
    engine::Debug::LogError(fmt::format("[BattleItem] {0} (view {1}) refused: {2}", gameObject()->name(),
                                        netView.ViewId, why));
    // Set before the destroy, so a later RemoveFromRoom or RequestRemoval returns at once and
    // sends nothing to the room.
    removing = true;
    engine::Object::Destroy(gameObject());
}

void BattleItem::FollowOwnersLife() {
    // Repeated calls keep one subscription, which OnDestroy takes back by the same flag.
    if (followsOwner) return;
    followsOwner = true;
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BattleItem::OnVehicleKilled}, 3);
}

void BattleItem::OnVehicleKilled(EventId /*id*/, EventInfo* info) {
    const auto* kill = dynamic_cast<const EventInfo_III*>(info);
    // The event comes for any killed vehicle; int1 is compared with the owner's player id to pick
    // out the owner's death.
    if (kill != nullptr && owner && owner->data != nullptr && kill->int1 == owner->data->playerId) OnOwnerKilled();
}

void BattleItem::OnDestroy() {
    if (followsOwner) Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BattleItem::OnVehicleKilled});
    // The registry is asked first, so a different view registered under the same id is not removed
    // by mistake.
    if (net::Network::FindView(netView.ViewId) == &netView) net::Network::UnregisterView(netView);
}

VehicleController* BattleItem::SelectPowerContextVehicle(VehicleController* target) const {
    if (consumableInfo == nullptr) return nullptr;
    switch (consumableInfo->powerContext) {
        case DamageCalcContext::Owner: return owner.Get();
        case DamageCalcContext::Target: return target;
        default: return nullptr;
    }
}

// A fixed power needs no vehicle. Otherwise the context vehicle's parameter is the base: with base
// 1000, Product with 0.25 gives 250 and Sum with 50 gives 1050. No context vehicle, or one without
// data, gives 0.
std::int32_t BattleItem::CalcPower(VehicleController* target) const {
    if (consumableInfo == nullptr) return 0;
    const auto modifier = static_cast<VehicleEffect::ModifierType>(consumableInfo->powerModifier);
    if (modifier == VehicleEffect::ModifierType::Fixed) return TruncatedToInt(consumableInfo->powerValue);
    VehicleController* context = SelectPowerContextVehicle(target);
    if (context == nullptr || context->data == nullptr) return 0;
    const double base = context->GetParameterForCalc(powerParameter);
    const double value = consumableInfo->powerValue;
    if (modifier == VehicleEffect::ModifierType::Product) return TruncatedToInt(base * value);
    if (modifier == VehicleEffect::ModifierType::Sum) return TruncatedToInt(base + value);
    return 0;
}

void BattleItem::RemoveFromRoom() {
    // Has to be read before RequestRemoval, which sets the flag. After a separate RequestRemoval
    // this method does nothing, and the local object is left to others.
    if (removing) return;
    RequestRemoval();
    engine::Object::Destroy(gameObject());
}

void BattleItem::RequestRemoval() {
    if (removing) return;
    removing = true;
    // The network destroy goes out only for a view that is still the registered one, inside a room
    // and owned by this client; elsewhere just the flag is set.
    if (net::Network::FindView(netView.ViewId) == &netView && net::Network::InRoom() && IsMine()) {
        net::Network::Destroy(netView);
    }
}

// Sent locally, to the slot that remembers this view id and then drops its spawn from the room's
// cache.
void BattleItem::ReportCachedEnd() const {
    EventInfo_I ended(netView.ViewId);
    Dispatcher::Send(EventId::CachedBattleConsumableDestroyed, &ended, Dispatcher::EventTargetType::Local);
}

// Needs an owner, so call it only after a successful set-up. A vehicle without a shot point of
// this kind carries the item at its own transform.
engine::Transform* BattleItem::Mount(BattleItemKind kind, engine::Vector3 localPosition, engine::Quaternion localRotation) {
    engine::Transform* point = owner->GetShotPoint(kind);
    if (point == nullptr) point = owner->transform();
    engine::Transform* self = transform();
    // The world pose is not kept, since the lines below set the local one. A local scale of one
    // makes the item take on its parent's scale.
    self->SetParent(point, false);
    self->SetLocalPosition(localPosition);
    self->SetLocalRotation(localRotation);
    self->SetLocalScale(engine::Vector3::one());
    return point;
}

void BattleItem::HideChildren() {
    engine::Transform* self = transform();
    // Direct children are switched off while the item's own object stays active, so its components
    // go on working.
    for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);
}

std::int32_t BattleItem::OwnerPlayerId() const { return owner && owner->data != nullptr ? owner->data->playerId : 0; }

void BattleItem::DamageVehiclesAround(engine::Vector3 at, float radius, ShellType shellType) const {
    // Fixed buffers avoid an allocation per blast; colliders beyond the capacity are not
    // considered.
    std::array<physics::Collider*, SphereContacts::kCapacity> found{};
    const int count = physics::Physics::OverlapSphereNonAlloc(at, radius, found, BattleState::CommonVehicleMask());
    std::array<VehicleController*, SphereContacts::kCapacity> handled{};
    std::size_t handledCount = 0;
    const std::int32_t ownerId = OwnerPlayerId();
    for (int i = 0; i < count; ++i) {
        auto* victim = found[static_cast<std::size_t>(i)]->gameObject()->GetComponentInParent<VehicleController>();
        if (victim == nullptr || victim->data == nullptr) continue;
        const auto end = handled.begin() + static_cast<std::ptrdiff_t>(handledCount);
        // A vehicle with several colliders is found several times but must be damaged once. The
        // list cannot overflow, as it has as many places as there are colliders.
        if (std::find(handled.begin(), end, victim) != end) continue;
        handled[handledCount++] = victim;
        // Computed per victim, because with the Target context the power depends on the vehicle
        // that is hit.
        ItemDamage::Send(*victim, CalcPower(victim), ownerId, shellType);
    }
}
