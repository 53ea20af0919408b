/*
 * Supplies the case-blind comparison behind name lookup and the 64-bit integer parsing behind the
 * numeric branch of `Parse`.
 */
#include "src/core/enum_names.h"

#include "platform/engine/ascii.h"
#include "src/core/number_text.h"

bool EnumNames::EqualsIgnoreCase(std::string_view a, std::string_view b) { return engine::EqualsIgnoreCase(a, b); }

std::optional<std::int64_t> EnumNames::ParseSignedNumber(std::string_view text) {
    return NumberText::ParseInteger<std::int64_t>(text);
}
