// `AnalyticsId`: the id that follows a subject in an analytics report, as its default text:
// numbers in decimal, an enumeration value by its member name, a text as it stands. Plain value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/core/enum_names.h"

struct AnalyticsId {
    AnalyticsId(std::int32_t number) : text(std::to_string(number)) {}
    AnalyticsId(std::int64_t number) : text(std::to_string(number)) {}
    AnalyticsId(std::string value) : text(std::move(value)) {}
    AnalyticsId(std::string_view value) : text(value) {}
    AnalyticsId(const char* value) : text(value) {}
    template <NamedEnum E>
    AnalyticsId(E value) : text(EnumNames::Name(value)) {}

    std::string text;
};
