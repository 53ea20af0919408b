// `InputSettingsSaveLoad`: the touch controls' tuning values as properties for scene controls to
// bind: each read from its stored preference when created (its default when missing), each change
// stored at once. Also the keys and defaults the other readers of these preferences use. A
// component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class InputSettingsSaveLoad : public engine::Behaviour {
public:
    static constexpr const char* kTurretControlType = "TurretControlType";
    static constexpr const char* kTurretSensibility = "TurretSensibility";
    static constexpr const char* kTurretRotationSensitivity = "TurretRotationSensitivity";
    static constexpr const char* kDeadZoneX = "MoveJDeadZoneX";
    static constexpr const char* kDeadZoneY = "MoveJDeadZoneY";
    static constexpr const char* kSensitivityX = "MoveJXSensibility";
    static constexpr const char* kSensitivityY = "MoveJYSensibility";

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
