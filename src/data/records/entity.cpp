/*
 * Turns one server reward object into a typed reward and then answers for its caption and sprite.
 * The constructor reads the type first and then the object of that kind, so `type` decides which
 * of `id`, `amount`, `lifeTime` and `price` mean anything. `Text` and `GetSprite` switch on the
 * same type. They look a consumable up again by id, as the reward keeps no link to the catalogue
 * record.
 */
#include "src/data/records/entity.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "src/core/clock.h"
#include "src/core/collection_extensions.h"
#include "src/core/misc_tools.h"
#include "src/data/records/consumable_info.h"

namespace Kroval {

namespace {

// Whole numbers may come fractional; they are taken to the nearest, halves to even.
std::int32_t WholeNumber(const Json& object, const char* key, std::int32_t fallback) {
    // A dictionary that is no object, a missing key and a value that is no number all end in the
    // fallback. Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const Json* value = object.is_object() && object.contains(key) ? &object[key] : nullptr;
    if (value == nullptr || !value->is_number()) return fallback;
    return static_cast<std::int32_t>(std::nearbyint(value->get<double>()));
}

// Finds the nested object that holds a kind's own fields; null when it is absent or not an object,
// which callers take as nothing to read.
const Json* KindObject(const Json& dict, const char* key) {
    JsonObjectNode node;
    if (!CollectionExtensions::Extract(dict, key, node, true) || node.node == nullptr || !node.node->is_object()) return nullptr;
    return node.node;
}

}  // namespace

Entity::Entity(const Json& dict) {
    if (!CollectionExtensions::Extract(dict, "type", type, true)) {
        engine::Debug::LogError(fmt::format("Entity parsing errors!!! type  = {0}", EnumNames::Name(type)));
    }
    CollectionExtensions::Extract(dict, "backColor", bgType, false);
    // Read for every kind. For money, the "money" object below replaces it when present.
    if (dict.is_object() && dict.contains("price") && dict["price"].is_object()) price = SimplePrice::FromDictionary(&dict["price"]);
    switch (type) {
        case EntityTypes::money:
            if (const Json* money = KindObject(dict, "money")) price = SimplePrice::FromDictionary(money);
            break;
        case EntityTypes::consumable: {
            const Json* consumable = KindObject(dict, "consumable");
            if (consumable == nullptr) break;
            id = WholeNumber(*consumable, "id", id);
            // Without an amount the catalogue is not asked, so an unknown id goes unlogged here.
            if (!consumable->contains("amount")) break;
            const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(id);
            if (info == nullptr) {
                engine::Debug::LogError(fmt::format("Reference for unknown consumable! id = {0}", id));
                break;
            }
            const Json& count = (*consumable)["amount"];
            // The same key has two meanings: 1.5 stays 1.5 hours for a super weapon, but is
            // rounded to 2 pieces for other consumables. The catalogue record is needed to tell
            // them apart.
            if (info->isSuperWeapon) lifeTime = count.is_number() ? count.get<float>() : 0.0f;
            else amount = WholeNumber(*consumable, "amount", 0);
            break;
        }
        case EntityTypes::cam:
        case EntityTypes::decal:
            // The server's key for a camouflage is "camouflage", not the enumerator's name `cam`.
            if (const Json* item = KindObject(dict, type == EntityTypes::cam ? "camouflage" : "decal")) {
                id = WholeNumber(*item, "id", id);
                lifeTime = static_cast<float>(WholeNumber(*item, "lifetime", 0));
            }
            break;
        case EntityTypes::vip:
        case EntityTypes::consumableKit:
            break;
    }
}

std::string Entity::Text() const {
    switch (type) {
        case EntityTypes::cam:
        case EntityTypes::decal:
            // The lifetime is already in seconds here, unlike a super weapon's below.
            return Clock::GetTimerString(static_cast<std::int64_t>(std::nearbyint(lifeTime)), true);
        case EntityTypes::consumable: {
            // An unknown consumable was logged when read; it has no caption.
            const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(id);
            if (info == nullptr) return {};
            if (info->isSuperWeapon) {
                // Hours become seconds for the timer: 1.5 gives 5400.
                const float seconds = lifeTime * 3600.0f;
                return Clock::GetTimerString(static_cast<std::int64_t>(std::nearbyint(seconds)), true);
            }
            return MiscTools::GetCultureSpecificFormatOfNumber(amount);
        }
        case EntityTypes::money:
            return Price().LocalizedValue();
        case EntityTypes::vip:
        case EntityTypes::consumableKit:
            break;
    }
    return {};
}

std::string Entity::GetSprite(bool useConsumableSpriteWithFrame) const {
    switch (type) {
        case EntityTypes::cam:
        case EntityTypes::decal:
            // Pads to at least two digits: 7 gives "07", 123 stays "123".
            return fmt::format("{0:02}", id);
        case EntityTypes::consumable: {
            const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(id);
            return info != nullptr ? info->GetIcon(useConsumableSpriteWithFrame) : std::string();
        }
        case EntityTypes::money:
            return Price().GetBankSpriteByPriceRange();
        case EntityTypes::vip:
        case EntityTypes::consumableKit:
            break;
    }
    return {};
}

}  // namespace Kroval
