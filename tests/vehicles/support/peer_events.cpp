/*
 * Writes an event body with the dispatcher's own net adapter, wraps the bytes in a custom value
 * under that adapter's type code and raises it from the given peer.
 */
#include "tests/vehicles/support/peer_events.h"

#include "src/core/dispatcher.h"
#include "src/core/net_event_adapter.h"

namespace kr_test {

void SendFromPeer(net::ScriptedPeer& from, EventId id, const EventInfo& info, const net::RaiseEventOptions& options) {
    net::Writer out;
    Dispatcher::NetEventAdapter::WriteBody(out, static_cast<std::int32_t>(id), &info);
    net::CustomValue body;
    body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
    body.bytes = out.Take();
    from.RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), options);
}

}  // namespace kr_test
