// `EventInfoFields`: the base of a payload whose byte form is its field list. The payload declares
// `template <class S, class M> static void Fields(S& s, M& m)` (platform/net/field_codec.h) and
// names its byte order here once, so its writer and reader walk the same list in the same order.
// Plain values, like every payload.
#pragma once

#include "platform/net/byte_order.h"
#include "platform/net/field_codec.h"
#include "src/core/event_info.h"

template <class Self, net::ByteOrder Order>
class EventInfoFields : public EventInfo {
public:
    void Write(net::Writer& out) const final {
        net::FieldWriter<> fields(out, Order);
        Self::Fields(fields, static_cast<const Self&>(*this));
    }
    void Read(net::Reader& in) final {
        net::FieldReader<> fields(in, Order);
        Self::Fields(fields, static_cast<Self&>(*this));
    }
};
