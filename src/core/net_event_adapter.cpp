#include "src/core/net_event_adapter.h"

#include "platform/engine/debug.h"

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
    if (!in.Ok()) {
        engine::Debug::LogError("Dispatcher: event body shorter than its id");
        return std::nullopt;
    }
    std::unique_ptr<EventInfo> info = EventInfo::CommonDeserialize(id, bytes, 4);
    if (!info) return std::nullopt;
    return NetEventAdapter(id, std::move(info));
}
