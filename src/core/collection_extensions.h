// Typed reads of single keys of a parsed JSON object into record fields, random picks from the
// shared source, dictionary look-ups with a default, JSON text and the length-prefixed texts of the
// vehicle record other clients send. Static; main thread (the random picks use the shared source).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/debug.h"
#include "platform/engine/json_fwd.h"
#include "src/core/enum_names.h"
#include "src/core/json_convert.h"
#include "src/core/misc_tools.h"

// Requested node kinds for `Extract`: null when the key held null.
struct JsonObjectNode {
    const Json* node = nullptr;
};
struct JsonListNode {
    const Json* node = nullptr;
};

class CollectionExtensions {
public:
    // Reads `key` of `dict` into `output`, which changes only on success. With `necessary`, a missing
    // key or a value that does not convert is logged; enumerations never log. A null read into a
    // text gives the empty text, into a node kind a null node.
    template <class T>
    static bool Extract(const Json& dict, std::string_view key, T& output, bool necessary);
    template <class T>
    static T ExtractOrDefault(const Json& dict, std::string_view key, T defaultValue) {
        Extract(dict, key, defaultValue, false);
        return defaultValue;
    }

    // Throws std::out_of_range for an empty collection.
    template <class T>
    static const T& GetRandomItem(std::span<const T> source);
    template <class T>
    static T GetRandomItemOrDefault(std::span<const T> source);
    static std::int32_t GetRandomItemIndex(std::size_t count) {
        return MiscTools::random.Next(static_cast<std::int32_t>(count));
    }

    template <class Map>
    static typename Map::mapped_type GetValueOrDefault(const Map& source, const typename Map::key_type& key) {
        const auto found = source.find(key);
        return found == source.end() ? typename Map::mapped_type{} : found->second;
    }

    static std::string ToJsonString(const Json& obj);

    // Reads a big-endian 32-bit length and that many UTF-8 bytes at `index`, advancing it. A length
    // or text past the end, or a negative length, is logged and gives nothing (never a read beyond).
    static std::optional<std::string> StringFromNetBytes(std::span<const std::uint8_t> bytes, std::int32_t& index);

private:
    static const Json* Find(const Json& dict, std::string_view key);
    static std::optional<bool> Convert(const Json& value, bool*);
    static std::optional<std::int32_t> Convert(const Json& value, std::int32_t*);
    static std::optional<std::int64_t> Convert(const Json& value, std::int64_t*);
    static std::optional<std::uint64_t> Convert(const Json& value, std::uint64_t*);
    static std::optional<float> Convert(const Json& value, float*);
    static std::optional<double> Convert(const Json& value, double*);
    static std::optional<std::string> Convert(const Json& value, std::string*);
    static std::optional<JsonObjectNode> Convert(const Json& value, JsonObjectNode*);
    static std::optional<JsonListNode> Convert(const Json& value, JsonListNode*);
    static std::string_view TypeName(const Json& value);
    static std::string_view TypeName(bool*) { return "Boolean"; }
    static std::string_view TypeName(std::int32_t*) { return "Int32"; }
    static std::string_view TypeName(std::int64_t*) { return "Int64"; }
    static std::string_view TypeName(std::uint64_t*) { return "UInt64"; }
    static std::string_view TypeName(float*) { return "Single"; }
    static std::string_view TypeName(double*) { return "Double"; }
    static std::string_view TypeName(std::string*) { return "String"; }
    static std::string_view TypeName(JsonObjectNode*) { return "Dictionary"; }
    static std::string_view TypeName(JsonListNode*) { return "List"; }
    static void LogMissing(std::string_view key);
    static void LogWrongType(std::string_view key, std::string_view found, std::string_view expected);
};

template <class T>
bool CollectionExtensions::Extract(const Json& dict, std::string_view key, T& output, bool necessary) {
    const Json* value = Find(dict, key);
    if (!value) {
        if (necessary) LogMissing(key);
        return false;
    }
    if constexpr (NamedEnum<T>) {
        const std::string text = value->is_null() ? std::string() : JsonConvert::ToText(*value).value_or(std::string());
        const auto parsed = EnumNames::Parse<T>(text);
        if (!parsed) return false;
        output = *parsed;
        return true;
    } else {
        auto converted = Convert(*value, static_cast<T*>(nullptr));
        if (!converted) {
            if (necessary) LogWrongType(key, TypeName(*value), TypeName(static_cast<T*>(nullptr)));
            return false;
        }
        output = std::move(*converted);
        return true;
    }
}

template <class T>
const T& CollectionExtensions::GetRandomItem(std::span<const T> source) {
    const auto index = static_cast<std::size_t>(GetRandomItemIndex(source.size()));
    if (index >= source.size()) throw std::out_of_range("Index was out of range.");
    return source[index];
}

template <class T>
T CollectionExtensions::GetRandomItemOrDefault(std::span<const T> source) {
    if (source.empty()) return T{};
    return source[static_cast<std::size_t>(GetRandomItemIndex(source.size()))];
}
