/*
 * Carries language numbers between the profile and `Localizer`; a number must match a named enum
 * member before it is used as a language.
 */
#include "src/startup/localizer_profile_link.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/debug.h"
#include "src/startup/localizer.h"

using Language = Localizer::LocalizationLanguage;

std::int32_t LocalizerProfileLink::DefaultLanguage() const {
    return static_cast<std::int32_t>(Localizer::GetDefaultLanguage());
}

void LocalizerProfileLink::SetLanguage(std::int32_t value) {
    const auto members = EnumNames::Members<Language>();
    // A plain cast would accept any integer. Here 7 finds Spanish, while 11 finds nothing and is
    // refused.
    const auto member = std::find_if(members.begin(), members.end(),
                                     [value](const auto& m) { return static_cast<std::int32_t>(m.value) == value; });
    if (member == members.end()) {
        engine::Debug::LogError(fmt::format("Localizer: no language {0}; the language stays", value));
        return;
    }
    Localizer::SetLanguage(member->value);
}
