// The one form of the codecs here: a record lists its fields once, in a function template
//
//     template <class S, class M>
//     static constexpr void Fields(S& s, M& m) { s("int1", m.int1)("vector", m.vector); }
//
// that `FieldWriter` walks to encode and `FieldReader` walks to decode, so the two cannot drift
// (`M` is const while writing; constexpr lets `FieldSizer` add up sizes at compile time). Each codec picks the byte order of its numbers and 32-bit counts;
// a field's C++ type picks its form:
//   uint8_t  u8                        int16_t, int32_t, int64_t, float, double  2, 4 or 8 bytes
//   bool     u8 0 or 1 (anything else is refused)
//   std::string     u32 length | UTF-8 bytes        Vector2, Vector3, Quaternion  f32 per axis
//   std::vector<T>  u32 count | count x T; ByteArray and std::span<const uint8_t> are byte runs
//   Hashtable       u32 count | count x (string key | Value)   Value  value_codec.h form
//   a record        its own `Fields`, or the codec's `Lists::Of(s, m)` for records it cannot change
// and a wrapper gives one field another form:
//   UpTo(e, last)      an enum as u8, refused above `last`    InOrder(x, order)  a number in `order`
//   BoolByte(b)        a bool as u8                           BoolInt32(b)  a bool as i32
//                      (both read any nonzero as true)        OneIsTrue(b)  a bool as i32, only 1 true
//   EnumInt32(e)       an enum as i32, any value
//   LowByte(i)         an int32 as its low byte               AsValue(objects)  an ObjectArray as a
//                                                                               whole Value (tag first)
// `s.End()` ends a form that takes the whole body: bytes after it are refused. Counts are checked
// against the smallest form of their element before anything is reserved. A failed read names its
// field path in the reader's error ("Options.Receivers: enumeration value out of range").
// Stateless visitors over one writer or reader; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/net/byte_order.h"
#include "platform/net/reader.h"
#include "platform/net/value.h"
#include "platform/net/value_codec.h"
#include "platform/net/writer.h"

namespace net {

template <class E>
struct UpToField {
    E& value;
    std::remove_const_t<E> last;
};
template <class T>
struct InOrderField {
    T& value;
    ByteOrder order;
};
template <class B>
struct BoolByteField {
    B& value;
};
template <class B>
struct BoolInt32Field {
    B& value;
};
template <class B>
struct OneIsTrueField {
    B& value;
};
template <class E>
struct EnumInt32Field {
    E& value;
};
template <class I>
struct LowByteField {
    I& value;
};
template <class A>
struct AsValueField {
    A& value;
};

template <class E>
constexpr UpToField<E> UpTo(E& value, std::remove_const_t<E> last) { return {value, last}; }
template <class T>
constexpr InOrderField<T> InOrder(T& value, ByteOrder order) { return {value, order}; }
template <class B>
constexpr BoolByteField<B> BoolByte(B& value) { return {value}; }
template <class B>
constexpr BoolInt32Field<B> BoolInt32(B& value) { return {value}; }
template <class B>
constexpr OneIsTrueField<B> OneIsTrue(B& value) { return {value}; }
template <class E>
constexpr EnumInt32Field<E> EnumInt32(E& value) { return {value}; }
template <class I>
constexpr LowByteField<I> LowByte(I& value) { return {value}; }
template <class A>
constexpr AsValueField<A> AsValue(A& value) { return {value}; }

// For codecs whose records all carry their own `Fields`.
struct OwnFieldLists {
    template <class S, class M>
    static constexpr void Of(S&, M&) { static_assert(sizeof(M) == 0, "a record without a field list"); }
};

namespace field_form {

template <class S, class M>
constexpr void Walk(S& s, M& record) {
    using T = std::remove_const_t<M>;
    if constexpr (requires { T::Fields(s, record); }) T::Fields(s, record);
    else S::ListsType::Of(s, record);
}

// The smallest encoded size of a T, 0 for a record (whose fields are summed instead).
template <class T> inline constexpr size_t kFixed = 0;
template <> inline constexpr size_t kFixed<uint8_t> = 1;
template <> inline constexpr size_t kFixed<bool> = 1;
template <> inline constexpr size_t kFixed<int16_t> = 2;
template <> inline constexpr size_t kFixed<int32_t> = 4;
template <> inline constexpr size_t kFixed<float> = 4;
template <> inline constexpr size_t kFixed<int64_t> = 8;
template <> inline constexpr size_t kFixed<double> = 8;
template <> inline constexpr size_t kFixed<std::string> = 4;
template <> inline constexpr size_t kFixed<engine::Vector2> = 8;
template <> inline constexpr size_t kFixed<engine::Vector3> = 12;
template <> inline constexpr size_t kFixed<engine::Quaternion> = 16;
template <> inline constexpr size_t kFixed<Hashtable> = 4;
template <> inline constexpr size_t kFixed<Value> = 1;
template <> inline constexpr size_t kFixed<std::span<const uint8_t>> = 4;
template <class T> inline constexpr size_t kFixed<std::vector<T>> = 4;
template <class E> inline constexpr size_t kFixed<UpToField<E>> = 1;
template <class T> inline constexpr size_t kFixed<InOrderField<T>> = kFixed<std::remove_const_t<T>>;
template <class B> inline constexpr size_t kFixed<BoolByteField<B>> = 1;
template <class B> inline constexpr size_t kFixed<BoolInt32Field<B>> = 4;
template <class B> inline constexpr size_t kFixed<OneIsTrueField<B>> = 4;
template <class E> inline constexpr size_t kFixed<EnumInt32Field<E>> = 4;
template <class I> inline constexpr size_t kFixed<LowByteField<I>> = 1;
template <class A> inline constexpr size_t kFixed<AsValueField<A>> = 5;

inline constexpr size_t kSmallestTableEntry = 5;  // empty key and a null value

template <class T>
constexpr bool kIsRecord = std::is_class_v<T> && kFixed<T> == 0 && !std::is_same_v<T, std::monostate>;

}  // namespace field_form

// Adds up the smallest form of a record's fields, so a count of records is checked exactly; for a
// record of fixed fields that is its size, which a static_assert can pin.
template <class Lists>
class FieldSizer {
public:
    using ListsType = Lists;

    template <class T>
    static constexpr size_t Smallest() {
        if constexpr (field_form::kIsRecord<T>) {
            // Evaluated at compile time only; held in a union so the probe is never destroyed, since
            // payloads have virtual destructors, which a constant expression cannot run here.
            union Probe {
                constexpr Probe() : record{} {}
                constexpr ~Probe() {}
                T record;
            } probe;
            FieldSizer sizer;
            field_form::Walk(sizer, probe.record);
            return sizer.m_size;
        } else {
            return field_form::kFixed<T>;
        }
    }

    template <class F>
    constexpr FieldSizer& operator()(std::string_view, F&&) {
        m_size += Smallest<std::remove_cvref_t<F>>();
        return *this;
    }
    constexpr FieldSizer& End() { return *this; }

private:
    size_t m_size = 0;
};

template <class Lists = OwnFieldLists>
class FieldWriter {
public:
    using ListsType = Lists;

    explicit FieldWriter(Writer& writer, ByteOrder order = ByteOrder::Big) : m_w(writer), m_order(order) {}

    template <class F>
    FieldWriter& operator()(std::string_view, const F& field) {
        Write(field);
        return *this;
    }
    FieldWriter& End() { return *this; }

private:
    void Write(std::monostate) {}
    void Write(uint8_t v) { m_w.WriteU8(v); }
    void Write(bool v) { m_w.WriteU8(v ? 1 : 0); }
    void Write(int16_t v) { m_w.WriteI16(v, m_order); }
    void Write(int32_t v) { m_w.WriteI32(v, m_order); }
    void Write(int64_t v) { m_w.WriteI64(v, m_order); }
    void Write(float v) { m_w.WriteF32(v, m_order); }
    void Write(double v) { m_w.WriteF64(v, m_order); }
    void Write(const std::string& v) { m_w.WriteString(v, m_order); }
    void Write(const engine::Vector2& v) {
        Write(v.x);
        Write(v.y);
    }
    void Write(const engine::Vector3& v) {
        Write(v.x);
        Write(v.y);
        Write(v.z);
    }
    void Write(const engine::Quaternion& q) {
        Write(q.x);
        Write(q.y);
        Write(q.z);
        Write(q.w);
    }
    void Write(const Value& v) { EncodeValue(m_w, v); }
    void Write(const Hashtable& table) {
        m_w.WriteU32(static_cast<uint32_t>(table.Size()), m_order);
        for (const auto& [key, value] : table) {
            m_w.WriteString(key, m_order);
            EncodeValue(m_w, value);
        }
    }
    void Write(std::span<const uint8_t> bytes) {
        m_w.WriteU32(static_cast<uint32_t>(bytes.size()), m_order);
        m_w.WriteBytes(bytes);
    }
    template <class T>
    void Write(const std::vector<T>& items) {
        if constexpr (std::is_same_v<T, uint8_t>) {
            Write(std::span<const uint8_t>(items));
        } else {
            m_w.WriteU32(static_cast<uint32_t>(items.size()), m_order);
            for (const T& item : items) Write(item);
        }
    }
    template <class E>
    void Write(const UpToField<E>& f) { m_w.WriteU8(static_cast<uint8_t>(f.value)); }
    template <class T>
    void Write(const InOrderField<T>& f) { FieldWriter(m_w, f.order).Write(f.value); }
    template <class B>
    void Write(const BoolByteField<B>& f) { m_w.WriteU8(f.value ? 1 : 0); }
    template <class B>
    void Write(const BoolInt32Field<B>& f) { m_w.WriteI32(f.value ? 1 : 0, m_order); }
    template <class B>
    void Write(const OneIsTrueField<B>& f) { m_w.WriteI32(f.value ? 1 : 0, m_order); }
    template <class E>
    void Write(const EnumInt32Field<E>& f) { m_w.WriteI32(static_cast<int32_t>(f.value), m_order); }
    template <class I>
    void Write(const LowByteField<I>& f) { m_w.WriteU8(static_cast<uint8_t>(f.value)); }
    template <class A>
    void Write(const AsValueField<A>& f) {
        static_assert(std::is_same_v<std::remove_const_t<A>, ObjectArray>);
        m_w.WriteU8(static_cast<uint8_t>(ValueType::ObjectArray));
        Write(f.value);
    }
    template <class T>
        requires field_form::kIsRecord<T>
    void Write(const T& record) { field_form::Walk(*this, record); }

    Writer& m_w;
    ByteOrder m_order;
};

template <class Lists = OwnFieldLists>
class FieldReader {
public:
    using ListsType = Lists;

    explicit FieldReader(Reader& reader, ByteOrder order = ByteOrder::Big) : m_r(reader), m_order(order) {}

    template <class F>
    FieldReader& operator()(std::string_view name, F&& field) {
        if (m_r.Ok()) {
            Read(field);
            m_r.NameFailedField(name);
        }
        return *this;
    }
    FieldReader& End() {
        if (m_r.Ok() && !m_r.AtEnd()) m_r.Fail("bytes after the last field");
        return *this;
    }

private:
    void Read(std::monostate&) {}
    void Read(uint8_t& v) { v = m_r.ReadU8(); }
    void Read(bool& v) {
        const uint8_t b = m_r.ReadU8();
        if (b > 1) m_r.Fail("bool that is neither 0 nor 1");
        v = b == 1;
    }
    void Read(int16_t& v) { v = m_r.ReadI16(m_order); }
    void Read(int32_t& v) { v = m_r.ReadI32(m_order); }
    void Read(int64_t& v) { v = m_r.ReadI64(m_order); }
    void Read(float& v) { v = m_r.ReadF32(m_order); }
    void Read(double& v) { v = m_r.ReadF64(m_order); }
    void Read(std::string& v) { v = m_r.ReadString(m_order); }
    void Read(engine::Vector2& v) {
        Read(v.x);
        Read(v.y);
    }
    void Read(engine::Vector3& v) {
        Read(v.x);
        Read(v.y);
        Read(v.z);
    }
    void Read(engine::Quaternion& q) {
        Read(q.x);
        Read(q.y);
        Read(q.z);
        Read(q.w);
    }
    void Read(Value& v) { v = DecodeValue(m_r); }
    void Read(Hashtable& table) {
        const uint32_t count = m_r.ReadCount(field_form::kSmallestTableEntry, m_order);
        table.Clear();
        table.Reserve(count);
        for (uint32_t i = 0; i < count && m_r.Ok(); ++i) {
            std::string key = m_r.ReadString(m_order);
            Value value = DecodeValue(m_r);
            if (m_r.Ok() && table.Contains(key)) m_r.Fail("hashtable key repeated");
            table.Set(std::move(key), std::move(value));
        }
    }
    void Read(std::span<const uint8_t>& bytes) { bytes = m_r.ReadBytes(m_r.ReadCount(1, m_order)); }
    template <class T>
    void Read(std::vector<T>& items) {
        // Worked out once at run time: a record holding text cannot be probed in a constant
        // expression by every compiler (clang cannot construct the library's string in the probe).
        static const size_t smallest = FieldSizer<Lists>::template Smallest<T>();
        const uint32_t count = m_r.ReadCount(smallest, m_order);
        if constexpr (std::is_same_v<T, uint8_t>) {
            const auto bytes = m_r.ReadBytes(count);
            items.assign(bytes.begin(), bytes.end());
        } else {
            items.clear();
            items.reserve(count);
            for (uint32_t i = 0; i < count && m_r.Ok(); ++i) Read(items.emplace_back());
        }
    }
    template <class E>
    void Read(UpToField<E>& f) {
        const uint8_t v = m_r.ReadU8();
        if (v > static_cast<uint8_t>(f.last)) m_r.Fail("enumeration value out of range");
        f.value = static_cast<E>(v);
    }
    template <class T>
    void Read(InOrderField<T>& f) { FieldReader(m_r, f.order).Read(f.value); }
    template <class B>
    void Read(BoolByteField<B>& f) { f.value = m_r.ReadU8() != 0; }
    template <class B>
    void Read(BoolInt32Field<B>& f) { f.value = m_r.ReadI32(m_order) != 0; }
    template <class B>
    void Read(OneIsTrueField<B>& f) { f.value = m_r.ReadI32(m_order) == 1; }
    template <class E>
    void Read(EnumInt32Field<E>& f) { f.value = static_cast<E>(m_r.ReadI32(m_order)); }
    template <class I>
    void Read(LowByteField<I>& f) { f.value = m_r.ReadU8(); }
    template <class A>
    void Read(AsValueField<A>& f) {
        static_assert(std::is_same_v<A, ObjectArray>);
        // The array is a value of its own, so its elements nest one level down, as in `DecodeValue`.
        if (!m_r.EnterNested(kMaxDepth, "values nested too deeply")) return;
        if (m_r.ReadU8() != static_cast<uint8_t>(ValueType::ObjectArray) && m_r.Ok()) m_r.Fail("not an object array");
        Read(f.value);
        m_r.LeaveNested();
    }
    template <class T>
        requires field_form::kIsRecord<T>
    void Read(T& record) { field_form::Walk(*this, record); }

    Reader& m_r;
    ByteOrder m_order;
};

}  // namespace net
