// The reader through which the client looks into a parsed JSON tree: "/"-separated key paths below a
// current group, typed getters that fall back to the caller's default and never fail on data.
// A reader refers to its tree and never changes it; it owns the tree only when it parsed it from
// text (or was handed it to keep). One thread at a time; readers over one tree may run side by side.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json.h"
#include "src/core/enum_names.h"
#include "src/core/number_text.h"

class JsonPrefs {
public:
    // Refers to `data` (null: an empty reader); the caller keeps the tree alive.
    explicit JsonPrefs(const Json* data);
    // Keeps the tree alive for as long as the reader lives.
    explicit JsonPrefs(std::shared_ptr<const Json> data);
    // Parses `json`; a text that does not read is logged and gives an empty reader.
    explicit JsonPrefs(std::string_view json);

    // The whole tree (not the current group) as JSON text.
    std::string ToString() const;
    const Json* GetDataAsDictionary() const;

    std::string Group() const;
    void BeginGroup(std::string_view prefix);
    void EndGroup();
    std::vector<std::string> ChildKeys() const;
    std::vector<std::string> ChildGroups() const;

    bool Contains(std::string_view key) const;
    // The node at the path (possibly a null node, or null for an empty reader), else `defaultValue`.
    const Json* Value(std::string_view key, const Json* defaultValue = nullptr) const;
    bool ValueBool(std::string_view key, bool defaultValue) const;
    std::string ValueString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t ValueInt(std::string_view key, std::int32_t defaultValue) const;
    std::int64_t ValueLong(std::string_view key, std::int64_t defaultValue) const;
    float ValueFloat(std::string_view key, float defaultValue) const;
    double ValueDouble(std::string_view key, double defaultValue) const;
    // The list (object) at the path, or an empty one that is not part of the tree.
    const Json& ValueObjectList(std::string_view key) const;
    const Json& ValueObjectDict(std::string_view key) const;
    const Json* ValueObjectList(std::string_view key, const Json* defaultValue) const;
    const Json* ValueObjectDict(std::string_view key, const Json* defaultValue) const;

    // A price record {"currency": name or number, "value": amount}: nothing when the node is no
    // object or the currency is empty; a currency naming no member throws std::invalid_argument.
    // `Price` is built from (amount, currency); its currency type is that of its `currency` field.
    template <class Price>
    std::optional<Price> ValuePrice(std::string_view key) const;

    static bool IsDict(const Json* node) { return node && node->is_object(); }
    static bool IsList(const Json* node) { return node && node->is_array(); }
    static bool IsContainer(const Json* node) { return IsDict(node) || IsList(node); }

    // Splits a key at "/", dropping empty pieces; an empty key is refused with a logged error.
    static bool TestKey(std::string_view key, std::vector<std::string_view>& path);
    // Follows `path` from `start`; `node` is where it ends (possibly null).
    static bool LValue(std::span<const std::string_view> path, std::size_t index, const Json* start, const Json*& node);

private:
    // The node the key resolves to; false when it does not resolve.
    bool Find(std::string_view key, const Json*& node) const;
    void Resolve();

    std::shared_ptr<const Json> m_owned;
    const Json* m_data = nullptr;
    const Json* m_root = nullptr;
    std::vector<std::string> m_prefix;
    // Where the next search of the group's members starts (see Find).
    mutable std::size_t m_nextMember = 0;
};

template <class Price>
std::optional<Price> JsonPrefs::ValuePrice(std::string_view key) const {
    using Currency = decltype(Price::currency);
    const Json* node = Value(key, nullptr);
    if (!IsDict(node)) return std::nullopt;
    const JsonPrefs record(node);
    const std::string currencyText = record.ValueString("currency");
    if (currencyText.empty()) return std::nullopt;
    const auto currency = EnumNames::FindName<Currency>(NumberText::Trim(currencyText), true);
    std::optional<Currency> chosen = currency;
    if (!chosen) {
        const auto number = NumberText::ParseInteger<std::underlying_type_t<Currency>>(currencyText);
        for (const auto& member : EnumNames::Members<Currency>()) {
            if (number && EnumNames::Number(member.value) == *number) chosen = member.value;
        }
    }
    if (!chosen) throw std::invalid_argument("Requested value '" + currencyText + "' was not found.");
    return Price(record.ValueInt("value", 0), *chosen);
}
