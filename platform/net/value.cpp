/*
 * Implements lookup, comparison, conversion and memory accounting for values and their tables. Set
 * looks a key up before appending, which keeps keys unique, and table equality depends on that.
 * Comparison and HeldBytes recurse through nested containers, while the As... readers return a
 * fallback for a kind they do not accept.
 */
#include "platform/net/value.h"

#include <array>
#include <type_traits>

#include "platform/net/custom_types.h"

namespace net {

Hashtable::Hashtable(std::initializer_list<Entry> entries) {
    m_entries.reserve(entries.size());
    // Goes through Set so that a repeated key keeps its first place and takes its last value: a=1,
    // b=2, a=3 becomes a=3, b=2.
    for (const Entry& e : entries) Set(e.first, e.second);
}

const Value* Hashtable::Find(std::string_view key) const {
    for (const Entry& e : m_entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

Value* Hashtable::Find(std::string_view key) {
    for (Entry& e : m_entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

void Hashtable::Set(std::string key, Value value) {
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    // Appending may reallocate the entries, so pointers obtained from Find must not be kept across
    // a Set that adds a key.
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool Hashtable::Remove(std::string_view key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            // Erasing shifts the later entries down, which keeps insertion order but invalidates
            // pointers to them.
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

bool operator==(const Hashtable& a, const Hashtable& b) {
    // With equal sizes and unique keys, finding each key of one table in the other is enough; no
    // second pass the other way is needed.
    if (a.Size() != b.Size()) return false;
    for (const auto& [key, value] : a) {
        const Value* other = b.Find(key);
        if (other == nullptr || !(*other == value)) return false;
    }
    return true;
}

namespace {

bool SameFloats(engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; }
bool SameFloats(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameFloats(engine::Quaternion a, engine::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

bool operator==(const Value& a, const Value& b) {
    // Kinds are never converted for comparison: an Int 5 and a Long 5 differ.
    if (a.Type() != b.Type()) return false;
    return std::visit(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            // The kinds already match, so get_if cannot return null here.
            const T& y = *std::get_if<T>(&b.m_data);
            if constexpr (std::is_same_v<T, CustomValue>) {
                if (x.code != y.code) return false;
                // One shared object equals itself without being encoded. The null test matters:
                // two raw-byte values both have a null object and must still be compared by their
                // bytes.
                if (x.object && x.object == y.object) return true;
                return CustomTypes::BytesOf(x) == CustomTypes::BytesOf(y);
            } else if constexpr (std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                                 std::is_same_v<T, engine::Quaternion>) {
                return SameFloats(x, y);
            } else {
                return x == y;
            }
        },
        a.m_data);
}

int32_t Value::AsInt(int32_t fallback) const {
    switch (Type()) {
        case ValueType::Byte: return *Get<uint8_t>();
        case ValueType::Short: return *Get<int16_t>();
        case ValueType::Int: return *Get<int32_t>();
        // A Long lands here even when its number would fit: a Long 7 read with fallback -1 gives
        // -1.
        default: return fallback;
    }
}

double Value::AsDouble(double fallback) const {
    switch (Type()) {
        case ValueType::Float: return *Get<float>();
        case ValueType::Double: return *Get<double>();
        // Beyond 2^53 a double cannot hold every integer, so 9007199254740993 becomes
        // 9007199254740992.
        case ValueType::Long: return static_cast<double>(*Get<int64_t>());
        case ValueType::Byte:
        case ValueType::Short:
        case ValueType::Int: return AsInt();
        default: return fallback;
    }
}

bool Value::AsBool(bool fallback) const {
    const bool* v = Get<bool>();
    return v != nullptr ? *v : fallback;
}

const std::string& Value::AsString() const {
    // Static because a reference is returned; a reference to a local string would dangle.
    static const std::string kEmpty;
    const std::string* v = Get<std::string>();
    return v != nullptr ? *v : kEmpty;
}

std::string_view ValueTypeName(ValueType type) {
    // Indexed by the kind's number, so the order must follow ValueType.
    static constexpr std::array<std::string_view, kValueTypeCount> kNames = {
        "Null", "Bool", "Byte", "Short", "Int", "Long", "Float", "Double", "String", "Vector2",
        "Vector3", "Quaternion", "ByteArray", "IntArray", "StringArray", "ObjectArray", "Hashtable", "Custom",
    };
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

namespace {

// What a string allocates beyond its own object (nothing while it fits the small-string space).
size_t StringHeap(const std::string& text) {
    // An empty string's capacity is the inline space. With 15 inline, a capacity of 30 counts as
    // 31 bytes, the extra one for the terminator.
    static const size_t kInline = std::string().capacity();
    return text.capacity() > kInline ? text.capacity() + 1 : 0;
}

}  // namespace

size_t HeldBytes(const Value& value) {
    size_t bytes = sizeof(Value);
    if (const auto* text = value.Get<std::string>()) {
        bytes += StringHeap(*text);
    } else if (const auto* raw = value.Get<ByteArray>()) {
        bytes += raw->capacity();
    } else if (const auto* ints = value.Get<IntArray>()) {
        bytes += ints->capacity() * sizeof(int32_t);
    } else if (const auto* texts = value.Get<StringArray>()) {
        bytes += texts->capacity() * sizeof(std::string);
        for (const std::string& text : *texts) bytes += StringHeap(text);
    } else if (const auto* values = value.Get<ObjectArray>()) {
        // Only the unused cells are added here, since HeldBytes counts each element's own cell:
        // capacity 4 with 3 elements adds one cell plus three recursive sums.
        bytes += (values->capacity() - values->size()) * sizeof(Value);
        for (const Value& element : *values) bytes += HeldBytes(element);
    } else if (const auto* table = value.Get<Hashtable>()) {
        // The recursive call covers the value's cell, so only the key's string object and heap are
        // added beside it.
        for (const auto& [key, element] : *table) bytes += sizeof(std::string) + StringHeap(key) + HeldBytes(element);
    } else if (const auto* custom = value.Get<CustomValue>()) {
        bytes += custom->bytes.capacity();
    }
    return bytes;
}

}  // namespace net
