// Conversion of one tree leaf to a typed value by the reader's table: numbers, truth values and
// texts convert among each other in the invariant culture; containers convert to nothing. Null is
// the caller's to handle (readers give the type's zero, field extraction refuses it).
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/json.h"
#include "src/core/number_text.h"

struct JsonConvert {
    static std::optional<bool> ToBool(const Json& value);
    template <class Int>
    static std::optional<Int> ToInteger(const Json& value);
    static std::optional<float> ToFloat(const Json& value);
    // `result` tells a malformed text (Malformed) from a value that does not fit (OutOfRange).
    static std::optional<double> ToDouble(const Json& value, NumberParse* result = nullptr);
    // Texts as they stand, numbers and truth values in their display form.
    static std::optional<std::string> ToText(const Json& value);
};

template <class Int>
std::optional<Int> JsonConvert::ToInteger(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return static_cast<Int>(value.get<bool>() ? 1 : 0);
        case Json::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<Int>) {
                if (number < 0) return std::nullopt;
                return static_cast<Int>(number);
            } else {
                if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
                    return std::nullopt;
                return static_cast<Int>(number);
            }
        }
        case Json::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
            return static_cast<Int>(number);
        }
        case Json::value_t::number_float:
            return NumberText::RoundToInteger<Int>(value.get<double>());
        case Json::value_t::string:
            return NumberText::ParseInteger<Int>(value.get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}
