// `InputSettingsSaveLoad`: the touch controls' tuning values as properties for scene controls to
// bind: each read from its stored preference when created (its default when missing), each change
// stored at once, under the keys the battle controls read. A component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/table/battle_settings.h"

class InputSettingsSaveLoad : public engine::Behaviour {
public:
    // The keys the battle settings window and the sticks read.
    static constexpr const char* kTurretControlType = BattleSettings::PREF_TURRET_CONTROL_TYPE;
    static constexpr const char* kTurretSensibility = "TurretSensibility";
    static constexpr const char* kTurretRotationSensitivity = BattleSettings::PREF_TURRET_ROTATION_SENSITIVITY;
    static constexpr const char* kDeadZoneX = JoystickController::PREF_DEAD_ZONE_X;
    static constexpr const char* kDeadZoneY = JoystickController::PREF_DEAD_ZONE_Y;
    static constexpr const char* kSensitivityX = JoystickController::PREF_X_SENSIBILITY;
    static constexpr const char* kSensitivityY = JoystickController::PREF_Y_SENSIBILITY;

    static constexpr std::int32_t TurretTypeIndexDefault = 0;
    static constexpr float TurretSensibilityDefault = 0.5f;
    static constexpr float DeadZoneXDefault = 0.07f;
    static constexpr float DeadZoneYDefault = 0.3f;
    static constexpr float SensetivityXDefault = 0.5f;
    static constexpr float SensitivityYDefault = 0.5f;

    std::int32_t TurretTypeIndex() const { return turretTypeIndex; }
    void SetTurretTypeIndex(std::int32_t value);
    float TurretSensibility() const { return turretSensibility; }
    void SetTurretSensibility(float value);
    float DeadZoneX() const { return deadZoneX; }
    void SetDeadZoneX(float value);
    float DeadZoneY() const { return deadZoneY; }
    void SetDeadZoneY(float value);
    float SensetivityX() const { return sensetivityX; }
    void SetSensetivityX(float value);
    float SensetivityY() const { return sensetivityY; }
    void SetSensetivityY(float value);

    // Stores the six defaults, then reads them back.
    void ResetToDefault();

    void Awake() override;

private:
    void ReadAll();

    std::int32_t turretTypeIndex = TurretTypeIndexDefault;
    float turretSensibility = TurretSensibilityDefault;
    float deadZoneX = DeadZoneXDefault;
    float deadZoneY = DeadZoneYDefault;
    float sensetivityX = SensetivityXDefault;
    float sensetivityY = SensitivityYDefault;
};
