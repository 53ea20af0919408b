/*
 * Decides from an event payload whether a discount change is about one given kit; a payload of
 * another type or with fewer than two objects gives false.
 */
#include "src/hangar/consumable_kit_discount.h"

#include "src/core/event_payloads.h"
#include "src/data/records/entity_types.h"

bool ConsumableKitDiscount::Concerns(const EventInfo* info, std::int32_t kitId) {
    const auto* changed = dynamic_cast<const EventInfo_U*>(info);
    if (changed == nullptr || changed->objects.size() < 2) return false;
    const std::int32_t* kind = changed->objects[0].Get<std::int32_t>();
    const std::int32_t* id = changed->objects[1].Get<std::int32_t>();
    // The kind is compared too, so another entity with the same number does not match.
    return kind != nullptr && id != nullptr && *kind == static_cast<std::int32_t>(EntityTypes::consumableKit) && *id == kitId;
}
