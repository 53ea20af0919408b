// `ConsumableKitDiscount`: reads the payload of `DiscountStateChanged` [entity kind, id, active]
// for the kit views, which redraw only for their own kit. Stateless; main thread.
#pragma once

#include <cstdint>

class EventInfo;

namespace ConsumableKitDiscount {

// The payload names a consumable kit, and that kit is `kitId`.
bool Concerns(const EventInfo* info, std::int32_t kitId);

}  // namespace ConsumableKitDiscount
