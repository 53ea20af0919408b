// The observed-component stream of one network view for one send: the owner writes its state item
// by item, every other client reads the items back in the same order. Owned by `Network`, reused
// for every send and receive; main thread.
#pragma once

#include <cstddef>

#include "platform/net/value.h"

namespace net {

class NetStream {
public:
    bool IsWriting() const { return m_writing; }
    bool IsReading() const { return !m_writing; }

    void SendNext(Value value) { m_items.push_back(std::move(value)); }
    // The next item, or null past the end (a short stream from a peer must not crash the reader).
    const Value& ReceiveNext();
    size_t Count() const { return m_items.size(); }

    // Used by `Network`: start a send, or a read of received items.
    void BeginWrite() {
        m_writing = true;
        m_items.clear();
        m_next = 0;
    }
    void BeginRead(ObjectArray items) {
        m_writing = false;
        m_items = std::move(items);
        m_next = 0;
    }
    ObjectArray& Items() { return m_items; }

private:
    bool m_writing = true;
    ObjectArray m_items;
    size_t m_next = 0;
};

}  // namespace net
