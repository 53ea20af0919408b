// `net::Value`: one value that travels through the room service (event content, remote-call
// arguments, custom properties, the observed stream). A plain value type with value semantics;
// containers of values nest. Any thread may use its own values. Custom types hold either the
// registered object (made by `CustomTypes`) or, where no type is registered for the code (the relay),
// the raw bytes, which travel on unchanged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace net {

class Value;

// The kinds of value; each number is also the kind's tag byte on the wire (value_codec.h).
enum class ValueType : uint8_t {
    Null = 0, Bool, Byte, Short, Int, Long, Float, Double, String, Vector2, Vector3, Quaternion,
    ByteArray, IntArray, StringArray, ObjectArray, Hashtable, Custom,
};
constexpr int kValueTypeCount = 18;

using ByteArray = std::vector<uint8_t>;
using IntArray = std::vector<int32_t>;
using StringArray = std::vector<std::string>;
using ObjectArray = std::vector<Value>;

// String-keyed table that keeps insertion order (so properties show in the order they were written).
// Lookups are linear: the tables that travel hold a few dozen keys at most.
class Hashtable {
public:
    using Entry = std::pair<std::string, Value>;

    Hashtable() = default;
    Hashtable(std::initializer_list<Entry> entries);

    // The value of `key`, or null when absent.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Replaces the value of an existing key in place, else appends.
    void Set(std::string key, Value value);
    bool Remove(std::string_view key);
    // Defined below `Value`, which is still incomplete here.
    void Clear();
    size_t Size() const;
    bool Empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    void Reserve(size_t n);

    // Equal when both hold the same keys with equal values, in any order.
    friend bool operator==(const Hashtable& a, const Hashtable& b);

private:
    std::vector<Entry> m_entries;
};

// A value of a custom type: its one-byte code with the registered object, or the raw bytes when the
// code has no registered type in this process.
struct CustomValue {
    uint8_t code = 0;
    std::shared_ptr<const void> object;
    std::type_index type = typeid(void);
    ByteArray bytes;
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_data(v) {}
    Value(uint8_t v) : m_data(v) {}
    Value(int16_t v) : m_data(v) {}
    Value(int32_t v) : m_data(v) {}
    Value(int64_t v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(std::string_view v) : m_data(std::string(v)) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(engine::Vector2 v) : m_data(v) {}
    Value(engine::Vector3 v) : m_data(v) {}
    Value(engine::Quaternion v) : m_data(v) {}
    Value(ByteArray v) : m_data(std::move(v)) {}
    Value(IntArray v) : m_data(std::move(v)) {}
    Value(StringArray v) : m_data(std::move(v)) {}
    Value(ObjectArray v) : m_data(std::move(v)) {}
    Value(Hashtable v) : m_data(std::move(v)) {}
    Value(CustomValue v) : m_data(std::move(v)) {}

    ValueType Type() const { return static_cast<ValueType>(m_data.index()); }
    bool IsNull() const { return Type() == ValueType::Null; }

    // The held value when it is exactly of type T, else null.
    template <class T>
    const T* Get() const { return std::get_if<T>(&m_data); }
    template <class T>
    T* Get() { return std::get_if<T>(&m_data); }

    // Integer kinds (byte, short, int) widen to int; anything else gives `fallback`.
    int32_t AsInt(int32_t fallback = 0) const;
    // Float or double (and the integer kinds) as a double; anything else gives `fallback`.
    double AsDouble(double fallback = 0.0) const;
    float AsFloat(float fallback = 0.0f) const { return static_cast<float>(AsDouble(fallback)); }
    bool AsBool(bool fallback = false) const;
    // The string, or empty for any other kind.
    const std::string& AsString() const;

    // The registered object of custom type T, or null (another kind, another type, raw bytes).
    template <class T>
    std::shared_ptr<const T> GetCustom() const {
        const CustomValue* c = Get<CustomValue>();
        if (c == nullptr || !c->object || c->type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<const T>(c->object);
    }

    // Structural equality; floats compare exactly; custom values compare by code and encoded bytes.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                 engine::Vector2, engine::Vector3, engine::Quaternion, ByteArray, IntArray, StringArray,
                 ObjectArray, Hashtable, CustomValue>
        m_data;
};

inline void Hashtable::Clear() { m_entries.clear(); }
inline size_t Hashtable::Size() const { return m_entries.size(); }
inline bool Hashtable::Empty() const { return m_entries.empty(); }
inline std::vector<Hashtable::Entry>::const_iterator Hashtable::begin() const { return m_entries.begin(); }
inline std::vector<Hashtable::Entry>::const_iterator Hashtable::end() const { return m_entries.end(); }
inline void Hashtable::Reserve(size_t n) { m_entries.reserve(n); }

// Name of a kind for logs ("Int", "Hashtable", ...).
std::string_view ValueTypeName(ValueType type);

// The memory a decoded value holds: its own cell and everything it allocates. Far more than its
// encoded size for some shapes (a null is one byte on the wire and a whole cell here).
size_t HeldBytes(const Value& value);

}  // namespace net
