// Storage of message contents kept for reuse. In the in-process rooms a sender's buffers travel to
// the receiver and die there; whoever ends a message's life gives its buffers back here and the next
// sender takes them, so a steady stream of messages allocates nothing once the buffers have grown.
// A bounded free list per thread (the relay server's service may run beside a client in one
// process); it only ever holds empty buffers, so nothing a test or a reset must clear.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/net/room_messages.h"
#include "platform/net/value.h"

namespace net {

// T is a container of the wire's values (`ByteArray`, `IntArray`, `Hashtable`).
template <class T>
class SpareBuffers {
public:
    static constexpr std::size_t kKept = 32;

    // Empty; with the capacity of a buffer given back earlier when one is kept.
    static T Take() {
        if (s_kept.empty()) return T{};
        T buffer = std::move(s_kept.back());
        s_kept.pop_back();
        return buffer;
    }

    static void Give(T&& buffer) {
        Empty(buffer);
        if constexpr (requires { buffer.capacity(); }) {
            if (buffer.capacity() == 0) return;
        }
        if (s_kept.size() >= kKept) return;
        if (s_kept.capacity() == 0) s_kept.reserve(kKept);
        s_kept.push_back(std::move(buffer));
    }

private:
    static void Empty(Hashtable& table) { table.Clear(); }
    template <class V>
    static void Empty(std::vector<V>& vector) { vector.clear(); }

    static inline thread_local std::vector<T> s_kept;
};

// Gives back the buffers a handled message still holds: raw custom bytes, property tables.
void GiveBackBuffers(Value& content);
void GiveBackBuffers(Delivery& delivery);

}  // namespace net
