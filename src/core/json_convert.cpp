#include "src/core/json_convert.h"

#include <cmath>

std::optional<bool> JsonConvert::ToBool(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return value.get<bool>();
        case Json::value_t::number_integer:
            return value.get<std::int64_t>() != 0;
        case Json::value_t::number_unsigned:
            return value.get<std::uint64_t>() != 0;
        case Json::value_t::number_float:
            return value.get<double>() != 0.0;  // NaN counts as not 0
        case Json::value_t::string:
            return NumberText::ParseBool(value.get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

std::optional<float> JsonConvert::ToFloat(const Json& value) {
    // Texts are parsed straight to float, so they are rounded once, not first to double and then
    // to float.
    if (value.is_string()) {
        float out = 0.0f;
        if (NumberText::ParseFloat(value.get_ref<const std::string&>(), out) != NumberParse::Ok) return std::nullopt;
        return out;
    }
    const auto number = ToDouble(value);
    if (!number) return std::nullopt;
    return static_cast<float>(*number);  // beyond the float range: an infinity
}

std::optional<double> JsonConvert::ToDouble(const Json& value, NumberParse* result) {
    // Set before the switch, so only the text and the last branch have to touch `result`.
    if (result) *result = NumberParse::Ok;
    switch (value.type()) {
        case Json::value_t::boolean:
            return value.get<bool>() ? 1.0 : 0.0;
        case Json::value_t::number_integer:
            // A double holds whole numbers exactly up to 2^53; 9007199254740993 comes out as
            // 9007199254740992.
            return static_cast<double>(value.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return static_cast<double>(value.get<std::uint64_t>());
        case Json::value_t::number_float:
            return value.get<double>();
        case Json::value_t::string: {
            double out = 0.0;
            const NumberParse parsed = NumberText::ParseDouble(value.get_ref<const std::string&>(), out);
            if (result) *result = parsed;
            if (parsed != NumberParse::Ok) return std::nullopt;
            return out;
        }
        default:
            // Null and containers must not report Malformed: `JsonPrefs::ValueDouble` takes that
            // as a text worth a second try.
            if (result) *result = NumberParse::OutOfRange;
            return std::nullopt;
    }
}

std::optional<std::string> JsonConvert::ToText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::boolean:
            return std::string(NumberText::FormatBool(value.get<bool>()));
        case Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        // Kept apart from the signed case, as values above 2^63 - 1 would turn negative there.
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float:
            return NumberText::FormatDouble(value.get<double>());
        default:
            return std::nullopt;
    }
}
