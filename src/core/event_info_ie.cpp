#include "src/core/event_info_ie.h"

#include <stdexcept>

#include "src/core/little_endian.h"

namespace {

EventInfo_IE::ToWire g_toWire = nullptr;
EventInfo_IE::FromWire g_fromWire = nullptr;

using LE = LittleEndian;

}  // namespace

void EventInfo_IE::SetEffectCodec(ToWire toWire, FromWire fromWire) {
    g_toWire = toWire;
    g_fromWire = fromWire;
}

void EventInfo_IE::Write(net::Writer& out) const {
    if (!effect) throw std::logic_error("EventInfo_IE: no effect to write");
    if (g_toWire == nullptr) throw std::logic_error("EventInfo_IE: no vehicle effect codec installed");
    const VehicleEffectWire wire = g_toWire(*effect);
    LE::WriteI32(out, int1);
    LE::WriteI32(out, wire.id);
    // The kinds travel as their low byte only.
    out.WriteU8(static_cast<std::uint8_t>(wire.type));
    out.WriteU8(static_cast<std::uint8_t>(wire.modType));
    LE::WriteF32(out, wire.modifierValue);
    LE::WriteF32(out, wire.duration);
    LE::WriteF64(out, wire.startTime);
    out.WriteU8(static_cast<std::uint8_t>(wire.source));
    LE::WriteI32(out, wire.consumableId);
}

void EventInfo_IE::Read(net::Reader& in) {
    VehicleEffectWire wire;
    const std::int32_t first = LE::ReadI32(in);
    wire.id = LE::ReadI32(in);
    wire.type = in.ReadU8();
    wire.modType = in.ReadU8();
    wire.modifierValue = LE::ReadF32(in);
    wire.duration = LE::ReadF32(in);
    wire.startTime = LE::ReadF64(in);
    wire.source = in.ReadU8();
    wire.consumableId = LE::ReadI32(in);
    if (!in.Ok()) return;
    if (g_fromWire == nullptr) {
        in.Fail("no vehicle effect codec installed");
        return;
    }
    std::shared_ptr<VehicleEffect> made = g_fromWire(wire);
    if (!made) {
        in.Fail("vehicle effect refused");
        return;
    }
    int1 = first;
    effect = std::move(made);
}
