// `GunShellInfo`: how one kind of shot is fired: its shell template (and pool) name, the shell's
// radius and speed, whether the gun fires while the control is held, and whether it belongs to the
// primary weapon. A value record; the descriptions per kind are fixed. Any thread.
#pragma once

#include <optional>
#include <string>

#include "src/battle_state/shell_type.h"

class GunShellInfo {
public:
    using ShellType = ::ShellType;

    GunShellInfo(ShellType type, std::optional<std::string> itemName, std::string shellPrefabName, float shellRadius,
                 float speed, bool continuousFire, bool isPrimary);

    // A kind without a description of its own is described as the plain shell, as `Usual`.
    static GunShellInfo GetShellInfoForType(ShellType type);
    static GunShellInfo UsualShell() { return GetShellInfoForType(ShellType::Usual); }
    std::string ToString() const;

    ShellType type;
    std::string shellPrefabName;
    float shellRadius;
    std::optional<std::string> itemName;
    bool continuousFire;
    float speed;
    bool isPrimary;
};
