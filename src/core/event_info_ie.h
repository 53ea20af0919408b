// `EventInfo_IE`: an integer and a vehicle effect, the payload of the effect events (ids 1100 to
// 1199). The effect class belongs to the weapons code above core, so this payload holds it by
// pointer and moves it through `VehicleEffectWire` with a codec that the weapons code installs at
// start-up; without one, effects can neither be written nor read. 31 bytes, little-endian:
//   0 int1 | 4 effect id | 8 parameter type (low byte) | 9 modifier type (low byte)
//   10 modifier value f32 | 14 duration f32 | 18 start time f64 | 26 source (low byte)
//   27 consumable id
// Main thread (the codec is process-wide).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/field_codec.h"
#include "src/core/event_info.h"

class VehicleEffect;

// The effect's fields as they travel; the three kinds are the enum values, of which one byte goes.
struct VehicleEffectWire {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t modType = 0;
    float modifierValue = 0.0f;
    float duration = 0.0f;
    double startTime = 0.0;
    std::int32_t source = 0;
    std::int32_t consumableId = 0;

    template <class S, class M>
    static constexpr void Fields(S& s, M& m) {
        // The kinds travel as their low byte only.
        s("id", m.id)("type", net::LowByte(m.type))("modType", net::LowByte(m.modType))
         ("modifierValue", m.modifierValue)("duration", m.duration)("startTime", m.startTime)
         ("source", net::LowByte(m.source))("consumableId", m.consumableId);
    }
};

class EventInfo_IE : public EventInfo {
public:
    using ToWire = VehicleEffectWire (*)(const VehicleEffect& effect);
    // Builds the receiving side's effect through its full constructor (the icon stays unset).
    using FromWire = std::shared_ptr<VehicleEffect> (*)(const VehicleEffectWire& wire);

    // Installed once by the effect's owner; null pointers remove it.
    static void SetEffectCodec(ToWire toWire, FromWire fromWire);

    EventInfo_IE() = default;
    EventInfo_IE(std::int32_t int1, std::shared_ptr<VehicleEffect> effect) : int1(int1), effect(std::move(effect)) {}
    std::string ToString() const override { return "EventInfo_IE"; }
    // Throws std::logic_error without an effect or a codec: such a payload cannot travel.
    void Write(net::Writer& out) const override;
    void Read(net::Reader& in) override;

    std::int32_t int1 = 0;
    std::shared_ptr<VehicleEffect> effect;
};
