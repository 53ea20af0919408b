#include "src/core/event_info.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/little_endian.h"

namespace {

// The class of each id range; ids below 10 (negatives too) read as `EventInfo_I`, 1800 and above
// as nothing.
std::unique_ptr<EventInfo> MakeForId(std::int32_t id) {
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
    net::Reader in(startIndex <= bytes.size() ? bytes.subspan(startIndex) : std::span<const std::uint8_t>{});
    if (startIndex > bytes.size()) in.Fail("start past the end of the body");
    Read(in);
    if (!in.Ok() && error != nullptr) *error = in.Error();
    return in.Ok();
}

std::unique_ptr<EventInfo> EventInfo::CommonDeserialize(std::int32_t id, std::span<const std::uint8_t> bytes,
                                                        std::size_t startIndex) {
    std::unique_ptr<EventInfo> info = MakeForId(id);
    if (!info) {
        engine::Debug::LogError(fmt::format("Dispatcher: unknown event id ({0})", id));
        return nullptr;
    }
    std::string error;
    if (!info->Deserialize(bytes, startIndex, &error)) {
        engine::Debug::LogError(fmt::format("Dispatcher: body of event {0} dropped: {1}", id, error));
        return nullptr;
    }
    return info;
}

void EventInfo::SerializeVector3(engine::Vector3 vector, net::Writer& out) {
    LittleEndian::WriteF32(out, vector.x);
    LittleEndian::WriteF32(out, vector.y);
    LittleEndian::WriteF32(out, vector.z);
}

engine::Vector3 EventInfo::DeserializeVector3(net::Reader& in) {
    const float x = LittleEndian::ReadF32(in);
    const float y = LittleEndian::ReadF32(in);
    const float z = LittleEndian::ReadF32(in);
    return {x, y, z};
}

void EventInfo::SerializeString(std::string_view text, net::Writer& out) {
    LittleEndian::WriteI32(out, static_cast<std::int32_t>(text.size()));
    out.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string EventInfo::DeserializeString(net::Reader& in) {
    const std::int32_t count = LittleEndian::ReadI32(in);
    if (!in.Ok()) return {};
    if (count < 0 || static_cast<std::size_t>(count) > in.Remaining()) {
        in.Fail("string longer than the body");
        return {};
    }
    const auto bytes = in.ReadBytes(static_cast<std::size_t>(count));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
