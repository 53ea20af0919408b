#include "src/core/event_payloads.h"

#include <fmt/format.h>

#include "platform/net/value_codec.h"
#include "src/core/little_endian.h"
#include "src/core/number_text.h"

namespace {

using LE = LittleEndian;

std::string_view BoolText(bool value) { return NumberText::FormatBool(value); }

}  // namespace

std::string EventInfo_I::ToString() const { return fmt::format("EventInfo_I: int1 = {0}", int1); }
void EventInfo_I::Write(net::Writer& out) const { LE::WriteI32(out, int1); }
void EventInfo_I::Read(net::Reader& in) { int1 = LE::ReadI32(in); }

std::string EventInfo_II::ToString() const { return fmt::format("EventInfo_II: int1 = {0}, int2 = {1}", int1, int2); }
void EventInfo_II::Write(net::Writer& out) const {
    out.WriteI32(int1);
    out.WriteI32(int2);
}
void EventInfo_II::Read(net::Reader& in) {
    int1 = in.ReadI32();
    int2 = in.ReadI32();
}

std::string EventInfo_III::ToString() const {
    return fmt::format("EventInfo_III: int1 = {0}, int2 = {1}, int3 = {2} ", int1, int2, int3);
}
void EventInfo_III::Write(net::Writer& out) const {
    out.WriteI32(int1);
    out.WriteI32(int2);
    out.WriteI32(int3);
}
void EventInfo_III::Read(net::Reader& in) {
    int1 = in.ReadI32();
    int2 = in.ReadI32();
    int3 = in.ReadI32();
}

std::string EventInfo_IIII::ToString() const {
    return fmt::format("EventInfo_IIII: int1 = {0}, int2 = {1}, int3 = {2}, int4 = {3} ", int1, int2, int3, int4);
}
void EventInfo_IIII::Write(net::Writer& out) const {
    out.WriteI32(int1);
    out.WriteI32(int2);
    out.WriteI32(int3);
    out.WriteI32(int4);
}
void EventInfo_IIII::Read(net::Reader& in) {
    int1 = in.ReadI32();
    int2 = in.ReadI32();
    int3 = in.ReadI32();
    int4 = in.ReadI32();
}

void EventInfo_IV::Write(net::Writer& out) const {
    LE::WriteI32(out, int1);
    SerializeVector3(vector, out);
}
void EventInfo_IV::Read(net::Reader& in) {
    int1 = LE::ReadI32(in);
    vector = DeserializeVector3(in);
}

void EventInfo_IIV::Write(net::Writer& out) const {
    LE::WriteI32(out, int1);
    LE::WriteI32(out, int2);
    SerializeVector3(vector, out);
}
void EventInfo_IIV::Read(net::Reader& in) {
    int1 = LE::ReadI32(in);
    int2 = LE::ReadI32(in);
    vector = DeserializeVector3(in);
}

void EventInfo_IIIV::Write(net::Writer& out) const {
    LE::WriteI32(out, int1);
    LE::WriteI32(out, int2);
    LE::WriteI32(out, int3);
    SerializeVector3(vector, out);
}
void EventInfo_IIIV::Read(net::Reader& in) {
    int1 = LE::ReadI32(in);
    int2 = LE::ReadI32(in);
    int3 = LE::ReadI32(in);
    vector = DeserializeVector3(in);
}

void EventInfo_IIIIV::Write(net::Writer& out) const {
    LE::WriteI32(out, int1);
    LE::WriteI32(out, int2);
    LE::WriteI32(out, int3);
    LE::WriteI32(out, int4);
    SerializeVector3(vector, out);
}
void EventInfo_IIIIV::Read(net::Reader& in) {
    int1 = LE::ReadI32(in);
    int2 = LE::ReadI32(in);
    int3 = LE::ReadI32(in);
    int4 = LE::ReadI32(in);
    vector = DeserializeVector3(in);
}

std::string EventInfo_B::ToString() const { return fmt::format("EventInfo_B: bool1 = {0}", BoolText(bool1)); }
void EventInfo_B::Write(net::Writer& out) const { out.WriteU8(bool1 ? 1 : 0); }
void EventInfo_B::Read(net::Reader& in) { bool1 = in.ReadU8() != 0; }

std::string EventInfo_IB::ToString() const {
    return fmt::format("EventInfo_IB: int1 = {0}, bool1 = {1}", int1, BoolText(bool1));
}
void EventInfo_IB::Write(net::Writer& out) const {
    out.WriteI32(int1);
    out.WriteI32(bool1 ? 1 : 0);
}
void EventInfo_IB::Read(net::Reader& in) {
    int1 = in.ReadI32();
    bool1 = in.ReadI32() != 0;
}

std::string EventInfo_IIB::ToString() const {
    return fmt::format("EventInfo_IIB: int1 = {0}, int2 = {1}, bool1 = {2}", int1, int2, BoolText(bool1));
}
void EventInfo_IIB::Write(net::Writer& out) const {
    out.WriteI32(int1);
    out.WriteI32(int2);
    out.WriteU8(bool1 ? 1 : 0);
}
void EventInfo_IIB::Read(net::Reader& in) {
    int1 = in.ReadI32();
    int2 = in.ReadI32();
    bool1 = in.ReadU8() != 0;
}

void EventInfo_BIIII::Write(net::Writer& out) const {
    LE::WriteI32(out, bool1 ? 1 : 0);
    LE::WriteI32(out, int1);
    LE::WriteI32(out, int2);
    LE::WriteI32(out, int3);
    LE::WriteI32(out, int4);
}
void EventInfo_BIIII::Read(net::Reader& in) {
    bool1 = LE::ReadI32(in) != 0;
    int1 = LE::ReadI32(in);
    int2 = LE::ReadI32(in);
    int3 = LE::ReadI32(in);
    int4 = LE::ReadI32(in);
}

void EventInfo_IID::Write(net::Writer& out) const {
    out.WriteI32(int1);
    out.WriteI32(int2);
    LE::WriteF64(out, dbl1);
}
void EventInfo_IID::Read(net::Reader& in) {
    int1 = in.ReadI32();
    int2 = in.ReadI32();
    dbl1 = LE::ReadF64(in);
}

void EventInfo_U::Write(net::Writer& out) const {
    // The object-array value written element by element, so the array is not copied into a value.
    out.WriteU8(static_cast<std::uint8_t>(net::ValueType::ObjectArray));
    out.WriteU32(static_cast<std::uint32_t>(objects.size()));
    for (const net::Value& item : objects) net::EncodeValue(out, item);
}
void EventInfo_U::Read(net::Reader& in) {
    net::Value value = net::DecodeValue(in);
    if (!in.Ok()) return;
    net::ObjectArray* array = value.Get<net::ObjectArray>();
    if (array == nullptr) {
        in.Fail("body is not an object array");
        return;
    }
    if (!in.AtEnd()) {
        in.Fail("bytes after the object array");
        return;
    }
    objects = std::move(*array);
}
