/*
 * Items come back in order; null is static, so returned references last.
 */
#include "platform/net/net_stream.h"

namespace net {

const Value& NetStream::ReceiveNext() {
    static const Value kNull;
    if (m_writing || m_next >= m_items.size()) return kNull;
    return m_items[m_next++];
}

}  // namespace net
