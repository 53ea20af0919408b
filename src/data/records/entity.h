// `Kroval::Entity`: one reward or one piece of a kit, read once from an object of the server
// options: money, a number of consumables (hours of a super weapon), a timed camouflage or decal,
// VIP time or a kit. The list that read it owns it; it never changes. Main thread (it looks the
// consumable catalogue up, which must be loaded first).
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json_fwd.h"
#include "src/data/records/bg_type.h"
#include "src/data/records/entity_types.h"
#include "src/data/records/simple_price.h"

namespace Kroval {

class Entity {
public:
    // Logs a missing or unknown "type", a missing kind object and an unknown consumable; never
    // stops half-way, leaving what it could not read at its default.
    explicit Entity(const Json& dict);

    ProfileInfo::Price Price() const { return price.ToPrice(); }
    // The caption: a timer text for timed items, the grouped amount, the money; "" otherwise.
    std::string Text() const;
    // The sprite name in the atlas of `type`; "" for none.
    std::string GetSprite(bool useConsumableSpriteWithFrame) const;

    EntityTypes type = EntityTypes::money;
    std::int32_t id = 0;
    std::int32_t amount = 0;
    // Seconds of a camouflage or decal, hours of a super weapon.
    float lifeTime = 0.0f;
    SimplePrice price;
    BgType bgType = BgType::none;
};

}  // namespace Kroval
