// How each catalogue and profile record reads an enumeration from server JSON. Every record
// names its rule here, so the rules stay side by side and all go through core's one name table:
//
//   rule                  case     numbers  failure                    used by
//   NameAnyCaseSilent     ignored  no       default, silent            VehicleInfo "tankType"
//   NameAnyCaseLogged     ignored  no       default, logged error      ModuleData "type", "primaryParameter",
//                                                                      "secondaryParameter"
//   NameExactOrNumber     exact    members  default, silent            VehicleUpgrades "awaitedModule"
//   NameAnyCaseOrNumber   ignored  yes      target kept, silent        CollectionExtensions::Extract: ConsumableInfo
//                                                                      "target", "context"; MapInfo "mapId"
//   (module level keys)   ignored  no       entry skipped, warning     VehicleUpgrades::ParseModules
//   (currency)            ignored  yes      Silver, silent             ProfileInfo::Price::FromDictionary
//
// Stateless; any thread.
#pragma once

#include <string_view>

#include "src/core/enum_names.h"
#include "src/core/help_tools.h"
#include "src/core/number_text.h"

struct RecordEnumRules {
    template <NamedEnum E>
    static E NameAnyCaseSilent(std::string_view text, E defaultValue) {
        return HelpTools::GetParsedEnumValue(text, defaultValue, false, true);
    }

    // Logs "Can't parse value {0} to enum of type {1}".
    template <NamedEnum E>
    static E NameAnyCaseLogged(std::string_view text, E defaultValue) {
        return HelpTools::GetParsedEnumValue(text, defaultValue, true, true);
    }

    // A member's exact name or a member's number; nothing else (no lists, no undefined numbers).
    template <NamedEnum E>
    static E NameExactOrNumber(std::string_view text, E defaultValue) {
        if (const auto member = EnumNames::FindName<E>(text, false)) return *member;
        if (const auto number = NumberText::ParseInteger<std::underlying_type_t<E>>(text)) {
            for (const auto& member : EnumNames::Members<E>()) {
                if (EnumNames::Number(member.value) == *number) return member.value;
            }
        }
        return defaultValue;
    }
};
