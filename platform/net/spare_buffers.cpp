/*
 * Moves the reusable storage out of a finished value or delivery into this thread's spare lists:
 * raw custom bytes and changed-property tables are given back, and other kinds of content are left
 * as they are.
 */
#include "platform/net/spare_buffers.h"

#include <type_traits>
#include <variant>

namespace net {

void GiveBackBuffers(Value& content) {
    if (CustomValue* custom = content.Get<CustomValue>()) SpareBuffers<ByteArray>::Give(std::move(custom->bytes));
}

void GiveBackBuffers(Delivery& delivery) {
    std::visit(
        [](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, EventMessage>) GiveBackBuffers(m.Content);
            else if constexpr (std::is_same_v<T, RoomPropertiesMessage> || std::is_same_v<T, PlayerPropertiesMessage>)
                SpareBuffers<Hashtable>::Give(std::move(m.Changed));
        },
        delivery);
}

}  // namespace net
