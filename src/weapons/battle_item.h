// `BattleItem`: the base of every object a used consumable puts into the battle on all clients (a
// mine, a shield, a missile, ...). Its set-up, on each client, reads the network view's payload,
// the consumable record and the vehicle that used it; its power comes from that record. The client
// that allocated the view id owns the item: only it sends damage and removes the item from the
// room. An item whose payload or consumable does not read is refused with one log line and its copy
// here destroyed; one whose owner is missing here skips its own set-up. `SuperWeapon` and
// `ConsumableWeapon` also learn the aimed vehicle and point. Made by the battle controller from the
// room's event 4; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/net/network_view.h"
#include "src/battle_state/effect_parameter_type.h"
#include "src/battle_state/shell_type.h"
#include "src/core/event_id.h"
#include "src/vehicles/base/battle_item_kind.h"

class VehicleController;
class ConsumableInfo;
class InstantiationDataConsumable;
class InstantiationDataAimed;
class EventInfo;

class BattleItem : public engine::Behaviour {
public:
    // Base set-up; each kind runs its base's first and goes on only when it returns true.
    virtual bool OnNetInstantiate(const net::MessageInfo& info);
    void OnDestroy() override;

    net::NetworkView& NetView() { return netView; }
    // This client allocated the item's view id.
    bool IsMine() const { return netView.IsMine(); }
    VehicleController* Owner() const { return owner.Get(); }
    const ConsumableInfo* Consumable() const { return consumableInfo.get(); }
    double InstantiationTime() const { return instantiationTime; }

    // The owner for `Owner`, the given target for `Target`, none for `None`.
    VehicleController* SelectPowerContextVehicle(VehicleController* target) const;
    std::int32_t CalcPower(VehicleController* target) const;
    // `TankKilled` (504) for an item that follows its owner's life.
    void OnVehicleKilled(EventId id, EventInfo* info);

protected:
    // The owner's network removal of the item from every client (its copy here included).
    void RemoveFromRoom();
    // The network part alone, once, for an item whose copy here is going anyway.
    void RequestRemoval();
    // Reports `CachedBattleConsumableDestroyed` (152) with the item's view id.
    void ReportCachedEnd() const;
    // Sends each vehicle within `radius` of `at` (of every team, the owner's included) its damage
    // once, from the owning client.
    void DamageVehiclesAround(engine::Vector3 at, float radius, ShellType shellType) const;
    // Puts the item under the owner's launch point of that kind (the owner itself without one) at
    // the local pose, unit scale; returns the point.
    engine::Transform* Mount(BattleItemKind kind, engine::Vector3 localPosition = engine::Vector3::zero(),
                             engine::Quaternion localRotation = engine::Quaternion::identity());
    // Hides every direct child object (model, trail); the item's own object stays.
    void HideChildren();
    // The owner's player id; 0 without an owner.
    std::int32_t OwnerPlayerId() const;
    // From now until it is destroyed the item hears of its owner's kill (`OnOwnerKilled`).
    void FollowOwnersLife();
    virtual void OnOwnerKilled() {}
    // Whether the kind's set-up went on; false after a refused or ownerless set-up.
    bool IsSetUp() const { return setUp; }

    engine::Ref<VehicleController> owner;
    std::shared_ptr<const ConsumableInfo> consumableInfo;
    double instantiationTime = 0.0;
    std::shared_ptr<const InstantiationDataConsumable> instantiationData;

private:
    // Drops this client's copy of a refused item.
    void Refuse(const std::string& why);

    net::NetworkView netView;
    EffectParameterType powerParameter = EffectParameterType::None;
    bool setUp = false;
    bool removing = false;
    bool followsOwner = false;
};

// The aimed kinds: the vehicle the user aimed at (null when this client has none of that id) and
// the aimed point in its own coordinates.
class AimedBattleItem : public BattleItem {
public:
    bool OnNetInstantiate(const net::MessageInfo& info) override;

    VehicleController* Target() const { return target.Get(); }
    engine::Vector3 AimPointLocalToTarget() const { return aimPointLocalToTarget; }

protected:
    engine::Ref<VehicleController> target;
    engine::Vector3 aimPointLocalToTarget;
};

class SuperWeapon : public AimedBattleItem {};
class ConsumableWeapon : public AimedBattleItem {};
