/*
 * Reads a consumable's catalogue record from JSON and joins it with the player's inventory. The
 * constructor takes the required keys, then the optional ones, and hands an enabled "item" object
 * to ReadItem. Count and IsAlive look up the inventory by `id` on each call, so the record itself
 * holds no ownership state.
 */
#include "src/data/records/consumable_info.h"

#include <fmt/format.h>

#include "src/core/collection_extensions.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_profile_data.h"

ConsumableInfo::ConsumableInfo(const Json& dict) {
    using CE = CollectionExtensions;
    JsonObjectNode priceNode;
    // Results are joined with `&=`, which does not short-circuit, so every later key is still read
    // after one has failed.
    bool ok = CE::Extract(dict, "id", id, true);
    ok &= CE::Extract(dict, "position", position, true);
    ok &= CE::Extract(dict, "name", name, true);
    ok &= CE::Extract(dict, "isHidden", isHidden, true);
    ok &= CE::Extract(dict, "isVip", isVip, true);
    if (CE::Extract(dict, "price", priceNode, true)) {
        price = SimplePrice::FromDictionary(priceNode.node);
    } else {
        ok = false;
    }
    ok &= CE::Extract(dict, "countToBuy", countToBuy, true);
    ok &= CE::Extract(dict, "maxInBattle", maxInBattle, true);
    ok &= CE::Extract(dict, "firstDelay", firstDelay, true);
    ok &= CE::Extract(dict, "reloadTime", reloadTime, true);
    ok &= CE::Extract(dict, "duration", duration, true);
    ok &= CE::Extract(dict, "icon", icon, true);
    ok &= CE::Extract(dict, "target", target, true);
    ok &= CE::Extract(dict, "lifetime", lifetime, true);
    ok &= CE::Extract(dict, "isSuperWeapon", isSuperWeapon, true);
    if (!ok) engine::Debug::LogError(fmt::format("Hangar consumable parsing errors!!! consumable id = {0}", id));

    JsonListNode effectList;
    // Effects are optional and do not affect `ok`. Elements that are not objects are dropped, so
    // the list may be shorter than the one in the JSON.
    if (CE::Extract(dict, "effects", effectList, false) && effectList.node) {
        for (const Json& effect : *effectList.node) {
            if (effect.is_object()) effects.push_back(effect);
        }
    }
    CE::Extract(dict, "prefabName", prefabName, false);
    CE::Extract(dict, "target", targetType, false);

    JsonObjectNode item;
    // Without an item, or with "enabled" absent or false, ReadItem is not called and its fields
    // keep their initial zeros and None.
    if (CE::Extract(dict, "item", item, true) && item.node && CE::ExtractOrDefault(*item.node, "enabled", false)) {
        ReadItem(*item.node);
    }
}

void ConsumableInfo::ReadItem(const Json& item) {
    using CE = CollectionExtensions;
    radius = CE::ExtractOrDefault(item, "radius", 0.0f);
    range = CE::ExtractOrDefault(item, "range", 0.0f);
    activationTime = CE::ExtractOrDefault(item, "activationTime", 0.0f);
    activationRadius = CE::ExtractOrDefault(item, "activationRadius", 0.0f);
    powerContext = CE::ExtractOrDefault(item, "context", DamageCalcContext::None);
    powerParameter = CE::ExtractOrDefault(item, "parameter", 0);
    powerModifier = CE::ExtractOrDefault(item, "modifier", 0);
    powerValue = CE::ExtractOrDefault(item, "value", 0.0f);
    // From here on a missing key reads as -1, which tells it apart from a real 0. A record whose
    // item was not read holds 0 in these four fields instead.
    interceptionProbability = CE::ExtractOrDefault(item, "interceptionProbability", -1.0f);
    flightDistance = CE::ExtractOrDefault(item, "flightDistance", -1.0f);
    flightSpeed = CE::ExtractOrDefault(item, "flightSpeed", -1.0f);
    captureTime = CE::ExtractOrDefault(item, "captureTime", -1.0f);
}

std::shared_ptr<ConsumableInfo> ConsumableInfo::GetInfo(std::int32_t id) {
    if (!GameCatalogues::consumableInfos) return nullptr;
    // A linear search by key, so the cost grows with the catalogue. The caller shares ownership of
    // the record it gets.
    for (const auto& [key, info] : *GameCatalogues::consumableInfos) {
        if (key == id) return info;
    }
    return nullptr;
}

std::int32_t ConsumableInfo::Count() const {
    if (!ProfileInfo::HaveConsumable(id)) return 0;
    return ProfileInfo::consumableInventory.at(id)->count;
}

bool ConsumableInfo::IsAlive() const {
    // Must come before the lookup below: a count of at least 1 means HaveConsumable has confirmed
    // the entry that `at` needs.
    if (Count() < 1) return false;
    const auto& holding = ProfileInfo::consumableInventory.at(id);
    // The end itself no longer counts: with a death time of 1000, the item is alive at 999.5 and
    // not at 1000.
    return static_cast<double>(holding->deathTime) - GameData::CurrentTimeStamp() > 0.0;
}

::SuperWeaponType ConsumableInfo::SuperWeaponType() const {
    // The kind comes from an exact, case-sensitive match on the prefab name; `isSuperWeapon` is
    // not consulted, and other names give None.
    if (prefabName == "Missile") return ::SuperWeaponType::ATGW;
    if (prefabName == "GrenadeLauncher") return ::SuperWeaponType::AGS;
    if (prefabName == "MachineGun") return ::SuperWeaponType::MachineGun;
    return ::SuperWeaponType::None;
}

// Only an item marked VIP depends on the player's status; the others are enabled for everyone.
bool ConsumableInfo::IsEnabledByVipStatus() const { return ProfileInfo::IsPlayerVIP() || !isVip; }
