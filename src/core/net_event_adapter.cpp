/*
 * Writes and reads the body of a network event. WriteBody puts the id first, and
 * DeserializeAdapter reads it back to choose how the payload is decoded.
 */
#include "src/core/net_event_adapter.h"

void Dispatcher::NetEventAdapter::WriteBody(net::Writer& out, std::int32_t id, const EventInfo* info) {
    out.WriteI32(id, net::ByteOrder::Little);
    if (info != nullptr) info->Write(out);
}

net::ByteArray Dispatcher::NetEventAdapter::SerializeAdapter(const NetEventAdapter& adapter) {
    net::Writer out;
    WriteBody(out, adapter.eventId, adapter.eventInfo.get());
    return out.Take();
}

std::optional<Dispatcher::NetEventAdapter> Dispatcher::NetEventAdapter::DeserializeAdapter(
    std::span<const std::uint8_t> bytes) {
    net::Reader in(bytes);
    const std::int32_t id = in.ReadI32(net::ByteOrder::Little);
    if (!in.Ok()) return std::nullopt;
    NetEventAdapter adapter;
    adapter.eventId = id;
    // The 4 skips the id's bytes; a failed payload leaves its reason in readError.
    adapter.eventInfo = EventInfo::CommonDeserialize(id, bytes, 4, &adapter.readError);
    return adapter;
}
