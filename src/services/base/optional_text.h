// `AssignIfGiven`: the builders' text setters keep the old text when given none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline void AssignIfGiven(std::string& field, std::optional<std::string_view> value) {
    if (value) field = std::string(*value);
}
