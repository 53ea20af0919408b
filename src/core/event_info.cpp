/*
 * Turns payloads into bytes and back. On receipt the event id picks an empty payload object, whose
 * virtual `Read` then consumes the body through a reader that collects any failure. A body is
 * accepted only if it is read without failure and to its last byte.
 */
#include "src/core/event_info.h"

#include <fmt/format.h>

#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"

namespace {

// The class of each id range; ids below 10 (negatives too) read as `EventInfo_I`, 1800 and above
// as nothing.
std::unique_ptr<EventInfo> MakeForId(std::int32_t id) {
    // The tests run in ascending order and the first match wins, so each line relies on the ones
    // above for its lower bound: 250 fails the first three and gives `EventInfo_II`.
    if (id < 10) return std::make_unique<EventInfo_I>();
    if (id < 100) return std::make_unique<EventInfo_SimpleEvent>();
    if (id < 200) return std::make_unique<EventInfo_I>();
    if (id < 300) return std::make_unique<EventInfo_II>();
    if (id < 400) return std::make_unique<EventInfo_IIV>();
    if (id < 500) return std::make_unique<EventInfo_IV>();
    if (id < 600) return std::make_unique<EventInfo_III>();
    if (id < 700) return std::make_unique<EventInfo_IIIV>();
    if (id < 800) return std::make_unique<EventInfo_S>();
    if (id < 900) return std::make_unique<EventInfo_IIII>();
    if (id < 1000) return std::make_unique<EventInfo_B>();
    if (id < 1100) return std::make_unique<EventInfo_IID>();
    if (id < 1200) return std::make_unique<EventInfo_IE>();
    if (id < 1300) return std::make_unique<EventInfo_IB>();
    if (id < 1400) return std::make_unique<EventInfo_IIIIV>();
    if (id < 1500) return std::make_unique<EventInfo_BIIII>();
    if (id < 1700) return std::make_unique<EventInfo_U>();
    if (id < 1800) return std::make_unique<EventInfo_IIB>();
    return nullptr;
}

}  // namespace

net::ByteArray EventInfo::Serialize() const {
    net::Writer out;
    Write(out);
    return out.Take();
}

bool EventInfo::Deserialize(std::span<const std::uint8_t> bytes, std::size_t startIndex, std::string* error) {
    // `subspan` past the end is undefined, so such a start gets an empty span and is failed below.
    // A start equal to the size is valid and leaves an empty body, which the simple event accepts.
    net::Reader in(startIndex <= bytes.size() ? bytes.subspan(startIndex) : std::span<const std::uint8_t>{});
    if (startIndex > bytes.size()) in.Fail("start past the end of the body");
    Read(in);
    // Checked only after a good read, so leftover bytes don't replace an earlier reason.
    if (in.Ok() && !in.AtEnd()) in.Fail(fmt::format("{0} bytes after the payload", in.Remaining()));
    // `error` is written on failure only; after success it keeps its old content.
    if (!in.Ok() && error != nullptr) *error = in.Error();
    return in.Ok();
}

std::unique_ptr<EventInfo> EventInfo::CommonDeserialize(std::int32_t id, std::span<const std::uint8_t> bytes,
                                                        std::size_t startIndex, std::string* error) {
    std::unique_ptr<EventInfo> info = MakeForId(id);
    if (!info) {
        if (error != nullptr) *error = fmt::format("no payload class for event id {0}", id);
        return nullptr;
    }
    // A payload that failed midway may be partly filled; it is destroyed here and never reaches
    // the caller.
    if (!info->Deserialize(bytes, startIndex, error)) return nullptr;
    return info;
}

void EventInfo::SerializeVector3(engine::Vector3 vector, net::Writer& out) {
    out.WriteF32(vector.x, net::ByteOrder::Little);
    out.WriteF32(vector.y, net::ByteOrder::Little);
    out.WriteF32(vector.z, net::ByteOrder::Little);
}

engine::Vector3 EventInfo::DeserializeVector3(net::Reader& in) {
    // Separate statements fix the order of the reads, which must match `SerializeVector3`.
    const float x = in.ReadF32(net::ByteOrder::Little);
    const float y = in.ReadF32(net::ByteOrder::Little);
    const float z = in.ReadF32(net::ByteOrder::Little);
    return {x, y, z};
}

void EventInfo::SerializeString(std::string_view text, net::Writer& out) { out.WriteString(text, net::ByteOrder::Little); }

std::string EventInfo::DeserializeString(net::Reader& in) { return in.ReadString(net::ByteOrder::Little); }
