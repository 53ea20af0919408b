/*
 * Looks up the fixed firing description of a shell kind and renders such a record as text.
 */
#include "src/weapons/gun_shell_info.h"

#include <fmt/format.h>

#include "src/data/game_data.h"
#include "src/weapons/template_name_prefix.h"

GunShellInfo::GunShellInfo(ShellType type, std::optional<std::string> itemName, std::string shellPrefabName,
                           float shellRadius, float speed, bool continuousFire, bool isPrimary)
    : type(type),
      shellPrefabName(std::move(shellPrefabName)),
      shellRadius(shellRadius),
      itemName(std::move(itemName)),
      continuousFire(continuousFire),
      speed(speed),
      isPrimary(isPrimary) {}

GunShellInfo GunShellInfo::GetShellInfoForType(ShellType type) {
    switch (type) {
        case ShellType::Missile_Med:
            return {type, "missile", PrefixedTemplateName("Shell_Missile"), 0.4f, 100.0f, false, false};
        case ShellType::Missile_SACLOS:
            return {type, "missile", PrefixedTemplateName("Shell_SACLOSMissile"), 0.4f, 100.0f, false, false};
        case ShellType::IRCM: return {type, std::nullopt, PrefixedTemplateName("Shell_IRCM"), 0.4f, 100.0f, false, false};
        // The record says Usual here whatever kind was asked for: Grenade_AGS comes back with type
        // Usual, radius 0.2 and speed 350, so only comparing the returned type with the requested
        // one reveals the fallback.
        default: return {ShellType::Usual, std::nullopt, PrefixedTemplateName("Shell_1"), 0.2f, 350.0f, true, true};
    }
}

// A missing item name prints as nothing, the same as an empty one; continuous fire comes before
// the radius.
std::string GunShellInfo::ToString() const {
    return fmt::format("GunShellInfo: T = {0}, IN = {1}, ShPN = {2}, CF = {3}, ShR = {4},  S = {5}, iP = {6}",
                       EnumNames::Name(type), itemName.value_or(""), shellPrefabName, continuousFire, shellRadius, speed,
                       isPrimary);
}
