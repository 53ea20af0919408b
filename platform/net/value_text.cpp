/*
 * Renders values, property tables and room summaries as text. ToText picks a form by kind and
 * recurses through ListText or the table overload for containers, so nested contents appear inside
 * their parent's brackets. The text cannot be parsed back reliably: strings are quoted without
 * escaping, and Byte, Short and Int look alike.
 */
#include "platform/net/value_text.h"

#include <type_traits>

#include <fmt/format.h>

namespace net {

namespace {

template <class List>
std::string ListText(const List& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        using Item = typename List::value_type;
        // Nested values go back through ToText. Bytes reach std::to_string as integers, so the
        // bytes 1 and 255 give [1, 255], not characters.
        if constexpr (std::is_same_v<Item, Value>) text += ToText(items[i]);
        else if constexpr (std::is_same_v<Item, std::string>) text += fmt::format("\"{0}\"", items[i]);
        else text += std::to_string(items[i]);
    }
    return text + "]";
}

}  // namespace

std::string ToText(const Value& value) {
    switch (value.Type()) {
        case ValueType::Null: return "null";
        case ValueType::Bool: return value.AsBool() ? "true" : "false";
        case ValueType::Byte:
        case ValueType::Short:
        case ValueType::Int: return std::to_string(value.AsInt());
        // Read directly, because AsInt does not accept a Long and would print its fallback 0.
        case ValueType::Long: return std::to_string(*value.Get<int64_t>());
        case ValueType::Float:
        // A Float is widened first and shows the double's digits: 0.1f prints as
        // 0.10000000149011612, while the vector components below are formatted as floats and print
        // 0.1.
        case ValueType::Double: return fmt::format("{0}", value.AsDouble());
        case ValueType::String: return fmt::format("\"{0}\"", value.AsString());
        case ValueType::Vector2: {
            const engine::Vector2& v = *value.Get<engine::Vector2>();
            return fmt::format("({0}, {1})", v.x, v.y);
        }
        case ValueType::Vector3: {
            const engine::Vector3& v = *value.Get<engine::Vector3>();
            return fmt::format("({0}, {1}, {2})", v.x, v.y, v.z);
        }
        case ValueType::Quaternion: {
            const engine::Quaternion& q = *value.Get<engine::Quaternion>();
            return fmt::format("({0}, {1}, {2}, {3})", q.x, q.y, q.z, q.w);
        }
        case ValueType::ByteArray: return ListText(*value.Get<ByteArray>());
        case ValueType::IntArray: return ListText(*value.Get<IntArray>());
        case ValueType::StringArray: return ListText(*value.Get<StringArray>());
        case ValueType::ObjectArray: return ListText(*value.Get<ObjectArray>());
        case ValueType::Hashtable: return ToText(*value.Get<Hashtable>());
        // Shows the type code alone; neither the object nor the raw bytes are printed.
        case ValueType::Custom: return fmt::format("custom {0}", static_cast<int>(value.Get<CustomValue>()->code));
    }
    // Every kind returns above, so this is left for a number outside the enum.
    return "?";
}

// Entries appear in insertion order with unquoted keys, as in {a=1, b="x"}; an empty table gives
// {}.
std::string ToText(const Hashtable& table) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : table) {
        if (!first) text += ", ";
        first = false;
        text += key + "=" + ToText(value);
    }
    return text + "}";
}

// A visible, open room named duel with one of two players and no properties reads: Room: 'duel'
// visible,open 1/2 players. customProps: {}
std::string ToText(const RoomInfo& room) {
    return fmt::format("Room: '{0}' {1},{2} {3}/{4} players. customProps: {5}", room.Name,
                       room.IsVisible ? "visible" : "hidden", room.IsOpen ? "open" : "closed", room.PlayerCount,
                       room.MaxPlayers, ToText(room.CustomProperties));
}

}  // namespace net
