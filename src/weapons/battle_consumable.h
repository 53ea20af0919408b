// `BattleConsumable`: the battle slot of one consumable on the own vehicle: how many are left (the
// battle inventory's entry), when it may next be used on the game clock, whether it may be used on
// the current target, and one use: the server report, the count, the reload, the consumable's
// effects (on the user, or requested from the target's owner) and its battle item, raised as event 4
// to the room. Items whose spawn the room caches ("Landmine", "Shield") are remembered until they
// report their end (152), and then their spawn leaves the room's cache. A use whose item template the
// items bundle lacks is refused: no client could make the item, so it would never end. Made by the vehicle for each
// inventory id and owned by it; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "src/core/event_id.h"
#include "src/weapons/vehicle_effect.h"

class VehicleController;
class ConsumableInfo;
class EventInfo;

class BattleConsumable {
public:
    BattleConsumable(VehicleController& owner, std::shared_ptr<const ConsumableInfo> info);
    virtual ~BattleConsumable();
    BattleConsumable(const BattleConsumable&) = delete;
    BattleConsumable& operator=(const BattleConsumable&) = delete;

    // The battle inventory's count of this consumable.
    std::int32_t Amount() const;
    void SetAmount(std::int32_t amount);
    bool ReadyForUse() const;
    // 0 right after a reload started, 1 once ready; 0 for a delay of (about) 0.
    float ReloadProgress() const;
    // True once, at the first query after the slot has become ready.
    bool Reloaded();
    void Reload();
    bool CanBeUsed(VehicleController* user) const;
    // The rule for a consumable aimed at its user: a health kit only below full armour.
    bool CheckOtherConditions(VehicleController* user) const;
    // Uses one when allowed; whether it was used.
    virtual bool Use();
    void ApplyEffects();
    void PrepareToHandleConsumableDestroyed(bool cached, std::int32_t viewId);
    // `CachedBattleConsumableDestroyed` (152): an item of this slot ended.
    void UnregistreCachedConsumable(EventId id, EventInfo* info);

    // Whether `effect` is one of a catalogue consumable's effects that a user may ask another
    // vehicle's owner to apply (the consumable aims at a friend or an enemy).
    static bool IsRequestable(const VehicleEffect& effect);
    // Whether an item of that template is spawned through the room's cache.
    static bool IsCachable(const std::string& prefabName);
    // The title's bundle that holds the battle items' templates, and whether it is open with one of
    // that name.
    static constexpr const char* kItemsBundle = "vehicles";
    static bool HasItemTemplate(const std::string& prefabName);

    const ConsumableInfo& Info() const { return *consumableInfo; }
    VehicleController& Vehicle() const { return owner; }
    bool IsSubscribed() const { return !cachedConsumablesViewId.empty(); }

private:
    void SpawnItem();

    std::shared_ptr<const ConsumableInfo> consumableInfo;
    std::int32_t id;
    VehicleController& owner;
    std::string name;
    bool wasReadyBefore = false;
    std::mutex cachedLock;
    std::set<std::int32_t> cachedConsumablesViewId;
    std::string prefabName;
    float readyTime;
    bool firstReload = true;
    // The record's effects, read once; each use applies copies.
    std::vector<VehicleEffect> effects;
};
