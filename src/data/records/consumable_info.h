// `ConsumableInfo`: the catalogue record of one consumable or super weapon: pack price and size,
// battle limits and timings, the effects applied on use, and the power and missile values of the
// battle item it spawns. The consumable catalogue owns the records. Main thread.
//
// The effects stay the server's JSON elements until the weapons code turns them into its effects
// (with this record's id and duration); the power modifier and parameter are held as the numbers
// of the weapons code's enumerations for the same reason.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "src/core/enum_names.h"
#include "src/data/records/simple_price.h"

enum class ConsumableTargetType : std::int32_t { None = 0, Friend = 1, Enemy = 2 };
KR_ENUM_NAMES(ConsumableTargetType, None, Friend, Enemy)

enum class DamageCalcContext : std::int32_t { None = 0, Owner = 1, Target = 2 };
KR_ENUM_NAMES(DamageCalcContext, None, Owner, Target)

enum class SuperWeaponType : std::int32_t { None = 0, MachineGun = 1, AGS = 2, ATGW = 3 };
KR_ENUM_NAMES(SuperWeaponType, None, MachineGun, AGS, ATGW)

class ConsumableInfo {
public:
    // Required keys that fail are logged one by one, then the id once; the record is kept.
    explicit ConsumableInfo(const Json& dict);

    // The catalogue's record of `id`, or null (also while the catalogue is absent).
    static std::shared_ptr<ConsumableInfo> GetInfo(std::int32_t id);

    // Pieces the player owns.
    std::int32_t Count() const;
    // Owned and not yet past its end on the game clock.
    bool IsAlive() const;
    ::SuperWeaponType SuperWeaponType() const;
    std::string IconWithFrame() const { return icon + "_square"; }
    std::string GetIcon(bool withFrame) const { return withFrame ? IconWithFrame() : icon; }
    bool IsEnabledByVipStatus() const;

    std::int32_t id = 0;
    std::int32_t position = 0;
    ConsumableTargetType target = ConsumableTargetType::None;
    // Shown in the shop only to owners.
    bool isHidden = false;
    bool isVip = false;
    bool isSuperWeapon = false;
    std::string name;
    SimplePrice price;
    std::int32_t countToBuy = 0;
    std::int32_t maxInBattle = 0;
    float firstDelay = 0.0f;
    float reloadTime = 0.0f;
    float duration = 0.0f;
    // Seconds a bought item lasts.
    std::int32_t lifetime = 0;
    ConsumableTargetType targetType = ConsumableTargetType::None;
    std::string icon;
    // The "effects" elements, each an object.
    std::vector<Json> effects;
    // The battle object spawned on use; also names the super-weapon kind.
    std::string prefabName;
    float radius = 0.0f;
    float range = 0.0f;
    float activationTime = 0.0f;
    float activationRadius = 0.0f;
    DamageCalcContext powerContext = DamageCalcContext::None;
    // The effect modifier number (0 is Sum).
    std::int32_t powerModifier = 0;
    // The power parameter number as the server sent it (0 is None).
    std::int32_t powerParameter = 0;
    float powerValue = 0.0f;
    float interceptionProbability = 0.0f;
    float flightDistance = 0.0f;
    float flightSpeed = 0.0f;
    float captureTime = 0.0f;

private:
    void ReadItem(const Json& item);
};
