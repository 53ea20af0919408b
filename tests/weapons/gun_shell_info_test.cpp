/*
 * Looks up the description of a shell by its type, compares each returned field with a table of
 * expected values, and pins the exact text that a description prints.
 */
#include "src/weapons/gun_shell_info.h"

#include <gtest/gtest.h>

#include "src/data/game_data.h"

namespace {

TEST(GunShellInfoTest, KindsWithoutADescriptionAreThePlainShell) {
    struct Case {
        // The type asked for and the type returned can differ: Landmine and MachineGun both come
        // back as Usual, with the whole plain shell description.
        ShellType asked;
        ShellType type;
        const char* name;
        float radius;
        float speed;
        bool continuous;
    };
    for (const Case c : {Case{ShellType::Usual, ShellType::Usual, "Shell_1", 0.2f, 350.0f, true},
                         Case{ShellType::Landmine, ShellType::Usual, "Shell_1", 0.2f, 350.0f, true},
                         Case{ShellType::MachineGun, ShellType::Usual, "Shell_1", 0.2f, 350.0f, true},
                         Case{ShellType::Missile_Med, ShellType::Missile_Med, "Shell_Missile", 0.4f, 100.0f, false},
                         Case{ShellType::Missile_SACLOS, ShellType::Missile_SACLOS, "Shell_SACLOSMissile", 0.4f, 100.0f,
                              false},
                         Case{ShellType::IRCM, ShellType::IRCM, "Shell_IRCM", 0.4f, 100.0f, false}}) {
        const GunShellInfo info = GunShellInfo::GetShellInfoForType(c.asked);
        // The cases share one set of checks, so the trace puts the returned description into a
        // failure message and shows which case failed.
        SCOPED_TRACE(info.ToString());
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.shellPrefabName, c.name);
        EXPECT_FLOAT_EQ(info.shellRadius, c.radius);
        EXPECT_FLOAT_EQ(info.speed, c.speed);
        EXPECT_EQ(info.continuousFire, c.continuous);
        // In these six cases the primary flag equals the continuous-fire flag, so one column
        // serves both; a kind where they differ needs its own.
        EXPECT_EQ(info.isPrimary, c.continuous);
    }
    EXPECT_EQ(GunShellInfo::GetShellInfoForType(ShellType::Missile_Med).itemName, "missile");
    EXPECT_FALSE(GunShellInfo::UsualShell().itemName.has_value());
}

TEST(GunShellInfoTest, TheTextNamesEveryField) {
    EXPECT_EQ(GunShellInfo::GetShellInfoForType(ShellType::Missile_SACLOS).ToString(),
              "GunShellInfo: T = Missile_SACLOS, IN = missile, ShPN = Shell_SACLOSMissile, CF = false, ShR = 0.4,  "
              "S = 100, iP = false");
}

}  // namespace
