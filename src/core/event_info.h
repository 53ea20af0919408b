// `EventInfo`: the base of every payload of the event bus. A payload carries a cancelled flag for
// the dispatcher and knows its text form and its byte form, the body other clients receive after
// the event id; the id's range alone tells a receiver which class to build (`CommonDeserialize`).
// Payloads are made by whoever sends the event and live at least as long as its delivery; a payload
// object belongs to one thread at a time (the main thread, in the game).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/vector3.h"
#include "platform/net/reader.h"
#include "platform/net/value.h"
#include "platform/net/writer.h"

class EventInfo {
public:
    virtual ~EventInfo() = default;

    bool Cancelled() const { return cancelled; }
    // Stops the delivery after the handler that is running (see Dispatcher).
    void CancelForNextPriority() { cancelled = true; }

    virtual std::string ToString() const = 0;
    // Appends the byte form (nothing at all for the simple event).
    virtual void Write(net::Writer& out) const = 0;
    // Reads the byte form; a body that is short or malformed fails the reader, which names why.
    virtual void Read(net::Reader& in) = 0;

    // The byte form as a new array.
    net::ByteArray Serialize() const;
    // Reads the byte form starting at `startIndex`; false (with the reason in `error`) when the bytes
    // do not hold it or go on after it.
    bool Deserialize(std::span<const std::uint8_t> bytes, std::size_t startIndex, std::string* error = nullptr);

    static net::ByteArray CommonSerialize(const EventInfo& info) { return info.Serialize(); }
    // A new payload of the class that `id`'s range gives, read from `bytes` at `startIndex`; null,
    // with the reason in `error`, for an id of 1800 and above or bytes that are not the class's form.
    static std::unique_ptr<EventInfo> CommonDeserialize(std::int32_t id, std::span<const std::uint8_t> bytes,
                                                        std::size_t startIndex, std::string* error = nullptr);

    // x, y, z as little-endian floats.
    static void SerializeVector3(engine::Vector3 vector, net::Writer& out);
    static engine::Vector3 DeserializeVector3(net::Reader& in);
    // A little-endian 32-bit count of UTF-8 bytes, then the bytes. A count that is negative or runs
    // past the input fails the reader before anything is copied.
    static void SerializeString(std::string_view text, net::Writer& out);
    static std::string DeserializeString(net::Reader& in);

protected:
    EventInfo() = default;
    EventInfo(const EventInfo&) = default;
    EventInfo& operator=(const EventInfo&) = default;

    bool cancelled = false;
};
