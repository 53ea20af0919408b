/*
 * Moves an effect payload through a plain wire struct, since the effect class is only
 * forward-declared here. `SetEffectCodec` must run before the first `Write` or `Read`, because
 * both go through the installed function pointers.
 */
#include "src/core/event_info_ie.h"

#include <stdexcept>

namespace {

EventInfo_IE::ToWire g_toWire = nullptr;
EventInfo_IE::FromWire g_fromWire = nullptr;

// What travels: the integer, then the effect's fields.
struct Body {
    std::int32_t int1 = 0;
    VehicleEffectWire effect;

    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("effect", m.effect); }
};
// 4 bytes for `int1` plus 27 for the effect (4+1+1+4+4+8+1+4); a changed field list stops the
// build here.
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<Body>() == 31);

constexpr net::ByteOrder kOrder = net::ByteOrder::Little;

}  // namespace

void EventInfo_IE::SetEffectCodec(ToWire toWire, FromWire fromWire) {
    g_toWire = toWire;
    g_fromWire = fromWire;
}

void EventInfo_IE::Write(net::Writer& out) const {
    if (!effect) throw std::logic_error("EventInfo_IE: no effect to write");
    if (g_toWire == nullptr) throw std::logic_error("EventInfo_IE: no vehicle effect codec installed");
    net::FieldWriter<>(out, kOrder)("", Body{int1, g_toWire(*effect)});
}

void EventInfo_IE::Read(net::Reader& in) {
    // Reading into a local leaves this payload's fields untouched if the bytes or the codec fail.
    Body body;
    net::FieldReader<>(in, kOrder)("", body);
    if (!in.Ok()) return;
    if (g_fromWire == nullptr) {
        in.Fail("no vehicle effect codec installed");
        return;
    }
    std::shared_ptr<VehicleEffect> made = g_fromWire(body.effect);
    if (!made) {
        in.Fail("vehicle effect refused");
        return;
    }
    int1 = body.int1;
    effect = std::move(made);
}
