// `BattleSettings`: the battle's settings window. Its content is `wrapper`; the window is on screen
// while the wrapper is active. It holds the turret values that the aiming controls read (the
// stored "TurretRotationSensitivity" and "TurretControlType", read at creation) and announces each
// opening and closing with `OnBattleSettingsChangeVisibility`. One per battle interface, reached
// through `Instance`; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/hud/input/type_joystick.h"

class BattleSettings : public engine::Behaviour {
public:
    static constexpr const char* PREF_TURRET_ROTATION_SENSITIVITY = "TurretRotationSensitivity";
    static constexpr const char* PREF_TURRET_CONTROL_TYPE = "TurretControlType";
    static constexpr float kDefaultTurretRotationSensitivity = 0.5f;

    engine::Ref<engine::GameObject> wrapper;

    // The live one, or null.
    static BattleSettings* Instance();
    // False without a window or a wrapper.
    static bool OnScreen();
    // Switches the wrapper and sends `OnBattleSettingsChangeVisibility` with `en`, also when the
    // state does not change; nothing without a window.
    static void SetActive(bool en);

    float TurretRotationSensitivity() const { return turretRotationSensitivity; }
    TypeJoystick TurretControlType() const { return turretControlType; }

    // Takes `Instance`, switches the wrapper off and reads the stored turret values.
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadTurretValues();

    float turretRotationSensitivity = kDefaultTurretRotationSensitivity;
    TypeJoystick turretControlType = TypeJoystick::floatingX;
};
