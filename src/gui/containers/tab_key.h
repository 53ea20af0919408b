// `TabKey`: the key of a tab, a value of any enumeration with a name table, kept with its type so
// that keys of different enumerations never compare equal. Empty until set. Plain value; any thread.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "src/core/enum_names.h"

class TabKey {
public:
    TabKey() = default;
    template <NamedEnum E>
    static TabKey Of(E value) {
        return TabKey(std::type_index(typeid(E)), static_cast<std::int64_t>(value), EnumNames::Name(value));
    }

    bool empty() const { return !m_type; }
    // The member's name.
    const std::string& Name() const { return m_name; }
    template <NamedEnum E>
    std::optional<E> As() const {
        if (m_type != std::type_index(typeid(E))) return std::nullopt;
        return static_cast<E>(m_value);
    }

    friend bool operator==(const TabKey& a, const TabKey& b) { return a.m_type == b.m_type && a.m_value == b.m_value; }
    friend bool operator<(const TabKey& a, const TabKey& b) {
        if (a.m_type != b.m_type) return a.m_type < b.m_type;
        return a.m_value < b.m_value;
    }

private:
    TabKey(std::type_index type, std::int64_t value, std::string name) : m_type(type), m_value(value), m_name(std::move(name)) {}

    std::optional<std::type_index> m_type;
    std::int64_t m_value = 0;
    std::string m_name;
};
