/*
 * Supplies the untemplated half of `Extract`: the key look-up, one conversion per field type and
 * the error messages. `Extract` calls `Find`, then `Convert`, and logs a failure only when the key
 * is necessary. Independently of that, `StringFromNetBytes` reads length-prefixed text from a byte
 * span, moving the caller's index so that texts can be read one after another.
 */
#include "src/core/collection_extensions.h"

#include <fmt/format.h>

#include "platform/engine/json_text.h"
#include "src/core/utf8.h"

// Null both for a missing key and for a `dict` that is not an object, so `Extract` reports either
// as a missing key. The result points into `dict`.
const Json* CollectionExtensions::Find(const Json& dict, std::string_view key) {
    if (!dict.is_object()) return nullptr;
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : &*found;
}

// The unnamed pointer is never read: it selects the overload, since C++ cannot overload on the
// return type. A new field type that is not an enumeration needs a `Convert` and a matching
// pointer overload of `TypeName`.
std::optional<bool> CollectionExtensions::Convert(const Json& value, bool*) { return JsonConvert::ToBool(value); }
std::optional<std::int32_t> CollectionExtensions::Convert(const Json& value, std::int32_t*) {
    return JsonConvert::ToInteger<std::int32_t>(value);
}
std::optional<std::int64_t> CollectionExtensions::Convert(const Json& value, std::int64_t*) {
    return JsonConvert::ToInteger<std::int64_t>(value);
}
std::optional<std::uint64_t> CollectionExtensions::Convert(const Json& value, std::uint64_t*) {
    return JsonConvert::ToInteger<std::uint64_t>(value);
}
std::optional<float> CollectionExtensions::Convert(const Json& value, float*) { return JsonConvert::ToFloat(value); }
std::optional<double> CollectionExtensions::Convert(const Json& value, double*) {
    return JsonConvert::ToDouble(value);
}
std::optional<std::string> CollectionExtensions::Convert(const Json& value, std::string*) {
    // Null counts as a successful read, so it replaces even the default given to
    // `ExtractOrDefault` with the empty text.
    if (value.is_null()) return std::string();
    return JsonConvert::ToText(value);
}
std::optional<JsonObjectNode> CollectionExtensions::Convert(const Json& value, JsonObjectNode*) {
    if (value.is_null()) return JsonObjectNode{};
    if (!value.is_object()) return std::nullopt;
    // Points into the parsed document without owning it, so the document must outlive the node. A
    // null value also succeeds, so test `node` before using it.
    return JsonObjectNode{&value};
}
std::optional<JsonListNode> CollectionExtensions::Convert(const Json& value, JsonListNode*) {
    if (value.is_null()) return JsonListNode{};
    if (!value.is_array()) return std::nullopt;
    return JsonListNode{&value};
}

// Names the kind found, while the pointer overloads name the kind wanted. A list read into a
// `JsonObjectNode` is logged as "List, Dictionary expected".
std::string_view CollectionExtensions::TypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "Dictionary";
        case Json::value_t::array: return "List";
        case Json::value_t::string: return "String";
        case Json::value_t::boolean: return "Boolean";
        case Json::value_t::number_integer: return "Int64";
        case Json::value_t::number_unsigned: return "UInt64";
        case Json::value_t::number_float: return "Double";
        default: return "Object";
    }
}

void CollectionExtensions::LogMissing(std::string_view key) {
    engine::Debug::LogError(fmt::format("Dictionary parsing error. No value with key '{0}'", key));
}

void CollectionExtensions::LogWrongType(std::string_view key, std::string_view found, std::string_view expected) {
    engine::Debug::LogError(
        fmt::format("Dictionary parsing error. Value with key '{0}' is {1}, {2} expected.", key, found, expected));
}

std::string CollectionExtensions::ToJsonString(const Json& obj) { return JsonText::Write(obj); }

// The index stays put when the four length bytes do not fit, moves past them when the length is
// bad, and passes the text on success. Bytes 00 00 00 02 48 69 read from index 0 give "Hi" and
// leave the index at 6.
std::optional<std::string> CollectionExtensions::StringFromNetBytes(std::span<const std::uint8_t> bytes,
                                                                    std::int32_t& index) {
    auto fail = [](std::string_view message) -> std::optional<std::string> {
        engine::Debug::LogError(fmt::format("Exception: {0}\n  at CollectionExtensions.StringFromNetBytes", message));
        return std::nullopt;
    };
    // Positions are summed in 64 bits, so a length near the 32-bit limit cannot overflow the
    // bounds check below.
    const std::int64_t start = index;
    if (start < 0 || start + 4 > static_cast<std::int64_t>(bytes.size()))
        return fail("Index was outside the bounds of the array.");
    const auto at = static_cast<std::size_t>(start);
    // Widening to unsigned first keeps a top byte of 0x80 or more from shifting into the sign of
    // an int; such a length comes out negative and is refused below.
    const auto length = static_cast<std::int32_t>((static_cast<std::uint32_t>(bytes[at]) << 24) |
                                                  (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
                                                  (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
    index += 4;
    if (length < 0) return fail(fmt::format("Text length {0} is negative.", length));
    if (start + 4 + length > static_cast<std::int64_t>(bytes.size()))
        return fail(fmt::format("Text length {0} runs past the end of the array.", length));
    index += length;
    return Utf8::Sanitize(bytes.subspan(at + 4, static_cast<std::size_t>(length)));
}
