// The payload classes of the event bus, named by their fields: I a 32-bit integer, B a bool, V a
// vector, D a double, S a string, U an object array (`EventInfo_IE` has its own header). Their byte
// forms are shared with other clients and mix byte orders on purpose:
//   _I     int1 LE                                   _IV    int1 LE | vector
//   _II    int1 BE | int2 BE                         _IIV   int1 LE | int2 LE | vector
//   _III   int1..int3 BE                             _IIIV  int1..int3 LE | vector
//   _IIII  int1..int4 BE                             _IIIIV int1..int4 LE | vector
//   _B     bool1 byte                                _IB    int1 BE | bool1 as BE int
//   _IIB   int1 BE | int2 BE | bool1 byte            _BIIII bool1 as LE int | int1..int4 LE
//   _IID   int1 BE | int2 BE | dbl1 LE double        _S     LE byte count | UTF-8 bytes
//   _U     the networking package's object-array form, to the end of the body
//   _SimpleEvent: no bytes
// A vector is three LE floats; any nonzero bool byte or bool int reads as true. Each class lists its
// fields once (`Fields`, platform/net/field_codec.h) under its byte order. Plain values.
#pragma once

#include <cstdint>
#include <algorithm>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/net/value.h"
#include "src/core/event_info.h"
#include "src/core/event_info_fields.h"

class EventInfo_SimpleEvent : public EventInfoFields<EventInfo_SimpleEvent, net::ByteOrder::Little> {
public:
    std::string ToString() const override { return "EventInfo_SimpleEvent"; }
    template <class S, class M>
    static constexpr void Fields(S&, M&) {}
};

class EventInfo_I : public EventInfoFields<EventInfo_I, net::ByteOrder::Little> {
public:
    EventInfo_I() = default;
    explicit EventInfo_I(std::int32_t int1) : int1(int1) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1); }

    std::int32_t int1 = 0;
};

class EventInfo_II : public EventInfoFields<EventInfo_II, net::ByteOrder::Big> {
public:
    EventInfo_II() = default;
    EventInfo_II(std::int32_t int1, std::int32_t int2) : int1(int1), int2(int2) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
};

class EventInfo_III : public EventInfoFields<EventInfo_III, net::ByteOrder::Big> {
public:
    EventInfo_III() = default;
    EventInfo_III(std::int32_t int1, std::int32_t int2, std::int32_t int3) : int1(int1), int2(int2), int3(int3) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("int3", m.int3); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
};

class EventInfo_IIII : public EventInfoFields<EventInfo_IIII, net::ByteOrder::Big> {
public:
    EventInfo_IIII() = default;
    EventInfo_IIII(std::int32_t int1, std::int32_t int2, std::int32_t int3, std::int32_t int4)
        : int1(int1), int2(int2), int3(int3), int4(int4) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("int3", m.int3)("int4", m.int4); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    std::int32_t int4 = 0;
};

class EventInfo_IV : public EventInfoFields<EventInfo_IV, net::ByteOrder::Little> {
public:
    EventInfo_IV() = default;
    EventInfo_IV(std::int32_t int1, engine::Vector3 vector) : int1(int1), vector(vector) {}
    std::string ToString() const override { return "EventInfo_IV"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("vector", m.vector); }

    std::int32_t int1 = 0;
    engine::Vector3 vector;
};

class EventInfo_IIV : public EventInfoFields<EventInfo_IIV, net::ByteOrder::Little> {
public:
    EventInfo_IIV() = default;
    // `int1` the active id, `int2` the passive id, `vector` the point.
    EventInfo_IIV(std::int32_t int1, std::int32_t int2, engine::Vector3 vector) : int1(int1), int2(int2), vector(vector) {}
    std::string ToString() const override { return "EventInfo_IIV"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("vector", m.vector); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    engine::Vector3 vector;
};
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<EventInfo_IIV>() == 20);

class EventInfo_IIIV : public EventInfoFields<EventInfo_IIIV, net::ByteOrder::Little> {
public:
    EventInfo_IIIV() = default;
    EventInfo_IIIV(std::int32_t int1, std::int32_t int2, std::int32_t int3, engine::Vector3 vector)
        : int1(int1), int2(int2), int3(int3), vector(vector) {}
    std::string ToString() const override { return "EventInfo_IIIV"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("int3", m.int3)("vector", m.vector); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    engine::Vector3 vector;
};
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<EventInfo_IIIV>() == 24);

class EventInfo_IIIIV : public EventInfoFields<EventInfo_IIIIV, net::ByteOrder::Little> {
public:
    EventInfo_IIIIV() = default;
    EventInfo_IIIIV(std::int32_t int1, std::int32_t int2, std::int32_t int3, std::int32_t int4, engine::Vector3 vector)
        : int1(int1), int2(int2), int3(int3), int4(int4), vector(vector) {}
    std::string ToString() const override { return "EventInfo_IIIIV"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("int3", m.int3)("int4", m.int4)("vector", m.vector); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    std::int32_t int4 = 0;
    engine::Vector3 vector;
};
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<EventInfo_IIIIV>() == 28);

class EventInfo_B : public EventInfoFields<EventInfo_B, net::ByteOrder::Big> {
public:
    EventInfo_B() = default;
    explicit EventInfo_B(bool bool1) : bool1(bool1) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("bool1", net::BoolByte(m.bool1)); }

    bool bool1 = false;
};

class EventInfo_IB : public EventInfoFields<EventInfo_IB, net::ByteOrder::Big> {
public:
    EventInfo_IB() = default;
    EventInfo_IB(std::int32_t int1, bool bool1) : int1(int1), bool1(bool1) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("bool1", net::BoolInt32(m.bool1)); }

    std::int32_t int1 = 0;
    bool bool1 = false;
};

class EventInfo_IIB : public EventInfoFields<EventInfo_IIB, net::ByteOrder::Big> {
public:
    EventInfo_IIB() = default;
    EventInfo_IIB(std::int32_t int1, std::int32_t int2, bool bool1) : int1(int1), int2(int2), bool1(bool1) {}
    std::string ToString() const override;
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("bool1", net::BoolByte(m.bool1)); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    bool bool1 = false;
};

class EventInfo_BIIII : public EventInfoFields<EventInfo_BIIII, net::ByteOrder::Little> {
public:
    EventInfo_BIIII() = default;
    EventInfo_BIIII(bool bool1, std::int32_t int1, std::int32_t int2, std::int32_t int3, std::int32_t int4)
        : bool1(bool1), int1(int1), int2(int2), int3(int3), int4(int4) {}
    std::string ToString() const override { return "EventInfo_BIIII"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("bool1", net::BoolInt32(m.bool1))("int1", m.int1)("int2", m.int2)("int3", m.int3)("int4", m.int4); }

    bool bool1 = false;
    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    std::int32_t int4 = 0;
};
static_assert(net::FieldSizer<net::OwnFieldLists>::Smallest<EventInfo_BIIII>() == 20);

class EventInfo_IID : public EventInfoFields<EventInfo_IID, net::ByteOrder::Big> {
public:
    EventInfo_IID() = default;
    EventInfo_IID(std::int32_t int1, std::int32_t int2, double dbl1) : int1(int1), int2(int2), dbl1(dbl1) {}
    std::string ToString() const override { return "EventInfo_IID"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("int2", m.int2)("dbl1", net::InOrder(m.dbl1, net::ByteOrder::Little)); }

    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    double dbl1 = 0.0;
};

class EventInfo_S : public EventInfoFields<EventInfo_S, net::ByteOrder::Little> {
public:
    EventInfo_S() = default;
    explicit EventInfo_S(std::string str1) : str1(std::move(str1)) {}
    std::string ToString() const override { return "EventInfo_S"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("str1", m.str1); }

    std::string str1;
};

// The payload owns its array (C++ values); handlers read and replace elements through the indexer.
class EventInfo_U : public EventInfoFields<EventInfo_U, net::ByteOrder::Big> {
public:
    EventInfo_U() = default;
    explicit EventInfo_U(net::ObjectArray objects) : objects(std::move(objects)) {}
    std::string ToString() const override { return "EventInfo_U"; }
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("objects", net::AsValue(m.objects)).End(); }

    net::Value& operator[](std::size_t i) { return objects.at(i); }
    const net::Value& operator[](std::size_t i) const { return objects.at(i); }

    net::ObjectArray objects;
};

// The payload of `ChangeElementStateRequest`: a sender asks the interface elements of the recipient
// classes to hide (`state` false) or show again (`state` true). Sent locally only; its byte form is
// the object list of its id range, which it leaves empty.
class ChangeElementStateRequestInfo : public EventInfo_U {
public:
    ChangeElementStateRequestInfo(const void* sender, std::vector<std::type_index> recipients, bool state)
        : sender(sender), recipients(std::move(recipients)), state(state) {}
    std::string ToString() const override { return "ChangeElementStateRequestInfo"; }

    bool ForMe(std::type_index type) const { return std::find(recipients.begin(), recipients.end(), type) != recipients.end(); }

    // Compared by identity only, never read through.
    const void* sender = nullptr;
    std::vector<std::type_index> recipients;
    bool state = true;
};
