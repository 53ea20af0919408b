// Readable texts of enumeration values for analytics ("TankKilled" as "Tank Killed" or "TK") and
// parsing of values as members. Static; any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "src/core/enum_names.h"
#include "src/core/json_convert.h"

struct EnumExtensions {
    // A space between "VIP" and "Status", before "2" in "Level2Up" and after it.
    template <NamedEnum E>
    static std::string ToFriendlyString(E source) { return SplitWords(EnumNames::Name(source)); }
    // The first character and every capital after it.
    template <NamedEnum E>
    static std::string ToAbbreviationString(E source) { return Abbreviate(EnumNames::Name(source)); }
    // True when the two sets share at least one bit.
    template <FlagEnum E>
    static bool IsGame(E source, E requiredMode) { return HasAnyFlag(source, requiredMode); }
    // Parses the value's text form as a member; throws std::invalid_argument when it names none.
    template <NamedEnum E>
    static E ToEnum(const Json& value);

    static std::string SplitWords(std::string_view name);
    static std::string Abbreviate(std::string_view name);
};

template <NamedEnum E>
E EnumExtensions::ToEnum(const Json& value) {
    const std::string text = value.is_null() ? std::string() : JsonConvert::ToText(value).value_or(std::string());
    const auto parsed = EnumNames::Parse<E>(text);
    if (!parsed)
        throw std::invalid_argument("Requested value '" + text + "' was not found in " +
                                    std::string(EnumNames::TypeName<E>()) + ".");
    return *parsed;
}
