// The one name table of every enumeration whose member names appear in texts, JSON or logs.
// Declare it right after the enum, at namespace scope or (for a nested enum) inside the class:
//     enum class PriceCurrency : int32_t { Silver = 0, Gold = 1 };
//     KR_ENUM_NAMES(PriceCurrency, Silver, Gold)          // KR_ENUM_NAMES_IN_CLASS inside a class
//     KR_ENUM_FLAGS(Game, Zundrak, Lokmara, ...)          // flags: names join with ", ", bit operators
// Then `EnumNames::Name(v)`, `EnumNames::Parse<E>(text)`, `EnumNames::Members<E>()`. Tables are
// constexpr and built at compile time; any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
struct EnumTable {
    std::string_view typeName;
    bool flags;
    std::array<EnumMember<E>, N> members;
};

namespace enum_names_detail {

constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Splits the macro's stringified member list "A, B,C" into names, in order.
template <class E, std::size_t N>
constexpr EnumTable<E, N> Build(std::string_view typeName, bool flags, const E (&values)[N], std::string_view list) {
    EnumTable<E, N> table{typeName, flags, {}};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        table.members[i] = {values[i], name};
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return table;
}

}  // namespace enum_names_detail

#define KR_ENUM_TABLE_BODY_(E, flags, ...)                                                    \
    {                                                                                         \
        using enum E;                                                                         \
        constexpr E values[] = {__VA_ARGS__};                                                 \
        return ::enum_names_detail::Build<E>(#E, flags, values, #__VA_ARGS__);                \
    }
#define KR_ENUM_NAMES(E, ...) \
    [[maybe_unused]] constexpr auto KrEnumTable(E) noexcept KR_ENUM_TABLE_BODY_(E, false, __VA_ARGS__)
#define KR_ENUM_FLAGS(E, ...) \
    [[maybe_unused]] constexpr auto KrEnumTable(E) noexcept KR_ENUM_TABLE_BODY_(E, true, __VA_ARGS__)
#define KR_ENUM_NAMES_IN_CLASS(E, ...) \
    friend constexpr auto KrEnumTable(E) noexcept KR_ENUM_TABLE_BODY_(E, false, __VA_ARGS__)
#define KR_ENUM_FLAGS_IN_CLASS(E, ...) \
    friend constexpr auto KrEnumTable(E) noexcept KR_ENUM_TABLE_BODY_(E, true, __VA_ARGS__)

// An enumeration that has a name table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { KrEnumTable(e); };

template <NamedEnum E>
inline constexpr auto kEnumTable = KrEnumTable(E{});

template <class E>
concept FlagEnum = NamedEnum<E> && kEnumTable<E>.flags;

struct EnumNames {
    template <NamedEnum E>
    static constexpr std::span<const EnumMember<E>> Members() { return kEnumTable<E>.members; }

    template <NamedEnum E>
    static constexpr std::string_view TypeName() { return kEnumTable<E>.typeName; }

    template <NamedEnum E>
    static constexpr auto Number(E value) { return static_cast<std::underlying_type_t<E>>(value); }

    // The member's name; for flags a value without a member of its own is its members' names joined
    // by ", " (larger members first taken, written in table order); otherwise the decimal number.
    template <NamedEnum E>
    static std::string Name(E value);

    // One member name, exactly or with letter case ignored; no numbers, no lists.
    template <NamedEnum E>
    static std::optional<E> FindName(std::string_view name, bool ignoreCase);

    // A member name (white space around allowed), several joined by "," (their values OR-ed), or a
    // signed decimal number taken unchanged whether or not a member has that value.
    template <NamedEnum E>
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = true);

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::optional<std::int64_t> ParseSignedNumber(std::string_view text);
};

template <NamedEnum E>
std::string EnumNames::Name(E value) {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    for (const auto& member : Members<E>()) {
        if (member.value == value) return std::string(member.name);
    }
    const auto number = static_cast<U>(value);
    if constexpr (FlagEnum<E>) {
        if (number != 0) {
            // Take the largest members first, so a group mask wins over its bits.
            std::array<bool, kEnumTable<E>.members.size()> used{};
            U rest = number;
            for (std::size_t pass = 0; pass < used.size() && rest != 0; ++pass) {
                std::size_t best = used.size();
                for (std::size_t i = 0; i < used.size(); ++i) {
                    const auto bits = static_cast<U>(Members<E>()[i].value);
                    if (used[i] || bits == 0 || (rest & bits) != bits) continue;
                    if (best == used.size() || bits > static_cast<U>(Members<E>()[best].value)) best = i;
                }
                if (best == used.size()) break;
                used[best] = true;
                rest = static_cast<U>(rest & ~static_cast<U>(Members<E>()[best].value));
            }
            if (rest == 0) {
                std::string joined;
                for (std::size_t i = 0; i < used.size(); ++i) {
                    if (!used[i]) continue;
                    if (!joined.empty()) joined += ", ";
                    joined += Members<E>()[i].name;
                }
                return joined;
            }
        }
    }
    return std::to_string(Number(value));
}

template <NamedEnum E>
std::optional<E> EnumNames::FindName(std::string_view name, bool ignoreCase) {
    for (const auto& member : Members<E>()) {
        if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name) return member.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumNames::Parse(std::string_view text, bool ignoreCase) {
    using T = std::underlying_type_t<E>;
    using U = std::make_unsigned_t<T>;
    while (!text.empty() && enum_names_detail::IsSpace(text.front())) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const auto number = ParseSignedNumber(text);
        if (!number) return std::nullopt;
        if (*number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (*number > 0 && static_cast<std::uint64_t>(*number) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            return std::nullopt;
        return static_cast<E>(static_cast<T>(*number));
    }
    U combined = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        std::string_view name = text.substr(0, comma);
        while (!name.empty() && enum_names_detail::IsSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && enum_names_detail::IsSpace(name.back())) name.remove_suffix(1);
        const auto member = FindName<E>(name, ignoreCase);
        if (!member) return std::nullopt;
        combined = static_cast<U>(combined | static_cast<U>(*member));
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
    }
    return static_cast<E>(combined);
}

// Bit operators of the flag enums.
template <FlagEnum E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}
template <FlagEnum E>
constexpr E operator^(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));
}
template <FlagEnum E>
constexpr E operator~(E a) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<U>(a));
}
template <FlagEnum E>
constexpr E& operator|=(E& a, E b) { return a = a | b; }
template <FlagEnum E>
constexpr E& operator&=(E& a, E b) { return a = a & b; }
// True when the two sets share at least one bit.
template <FlagEnum E>
constexpr bool HasAnyFlag(E a, E b) { return static_cast<std::underlying_type_t<E>>(a & b) != 0; }
