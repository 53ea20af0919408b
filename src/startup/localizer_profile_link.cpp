// Connects the profile's language to `Localizer`: the profile sits below the start-up, so it asks
// through `ProfileLinks`, set here when this library is part of the program. A stored language
// that names no member is refused, so no table is looked for under a number that has none.
#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/debug.h"
#include "src/data/profile_links.h"
#include "src/startup/localizer.h"

namespace {

using Language = Localizer::LocalizationLanguage;

void SetLanguage(std::int32_t value) {
    const auto members = EnumNames::Members<Language>();
    const auto member = std::find_if(members.begin(), members.end(),
                                     [value](const auto& m) { return static_cast<std::int32_t>(m.value) == value; });
    if (member == members.end()) {
        engine::Debug::LogError(fmt::format("Localizer: no language {0}; the language stays", value));
        return;
    }
    Localizer::SetLanguage(member->value);
}

[[maybe_unused]] const bool kLinked = [] {
    ProfileLinks& links = ProfileLinks::Get();
    links.defaultLanguage = [] { return static_cast<std::int32_t>(Localizer::GetDefaultLanguage()); };
    links.setLanguage = SetLanguage;
    return true;
}();

}  // namespace
