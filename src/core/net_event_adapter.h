// `Dispatcher::NetEventAdapter`: the content of network event 1, registered with the networking
// package as custom type 'A' (the game data registers it). Its body, little-endian:
//   0 event id (i32) | 4 the payload's byte form (nothing for ids 10 to 99)
// The receiver picks the payload class from the id's range; a payload that does not read leaves the
// adapter without one and says why, so the dispatcher can judge the id and its sender. A plain
// value; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/net/value.h"
#include "platform/net/writer.h"
#include "src/core/dispatcher.h"

class Dispatcher::NetEventAdapter {
public:
    static constexpr std::uint8_t TYPE_CODE = 'A';

    NetEventAdapter() = default;
    NetEventAdapter(std::int32_t id, std::shared_ptr<EventInfo> info) : eventId(id), eventInfo(std::move(info)) {}

    std::int32_t eventId = 0;
    std::shared_ptr<EventInfo> eventInfo;
    // Why the payload did not read (then `eventInfo` is null); empty otherwise.
    std::string readError;

    static net::ByteArray SerializeAdapter(const NetEventAdapter& adapter);
    // Nothing for a body shorter than the id. Never logs.
    static std::optional<NetEventAdapter> DeserializeAdapter(std::span<const std::uint8_t> bytes);

    // The body of `id` with `info` (which may be null: the id alone).
    static void WriteBody(net::Writer& out, std::int32_t id, const EventInfo* info);
};
