#include "src/core/enum_names.h"

#include "src/core/number_text.h"

bool EnumNames::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<std::int64_t> EnumNames::ParseSignedNumber(std::string_view text) {
    return NumberText::ParseInteger<std::int64_t>(text);
}
