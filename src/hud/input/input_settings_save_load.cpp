/*
 * Keeps a copy of six touch-control settings in memory next to the stored preferences. Creation
 * fills the copy through `ReadAll`; after that a setter writes the preference and the member
 * together, so getters don't go back to the store. Without a preferences instance nothing is
 * stored, but the members still change and reads give the defaults, so the values last only as
 * long as the component.
 */
#include "src/hud/input/input_settings_save_load.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/prefs.h"

KR_COMPONENT(InputSettingsSaveLoad);

namespace {

float StoredFloat(const char* key, float defaultValue) {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs != nullptr ? prefs->GetFloat(key, defaultValue) : defaultValue;
}

void StoreFloat(const char* key, float value) {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetFloat(key, value);
}

}  // namespace

void InputSettingsSaveLoad::Awake() { ReadAll(); }

// Overwrites all six members, so a value that was never stored comes back as its default, here and
// after `ResetToDefault`.
void InputSettingsSaveLoad::ReadAll() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    turretTypeIndex = prefs != nullptr ? prefs->GetInt(kTurretControlType, TurretTypeIndexDefault) : TurretTypeIndexDefault;
    turretSensibility = StoredFloat(kTurretSensibility, TurretSensibilityDefault);
    deadZoneX = StoredFloat(kDeadZoneX, DeadZoneXDefault);
    deadZoneY = StoredFloat(kDeadZoneY, DeadZoneYDefault);
    sensetivityX = StoredFloat(kSensitivityX, SensetivityXDefault);
    sensetivityY = StoredFloat(kSensitivityY, SensitivityYDefault);
}

void InputSettingsSaveLoad::SetTurretTypeIndex(std::int32_t value) {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetInt(kTurretControlType, value);
    turretTypeIndex = value;
}

void InputSettingsSaveLoad::SetTurretSensibility(float value) {
    StoreFloat(kTurretSensibility, value);
    turretSensibility = value;
}

void InputSettingsSaveLoad::SetDeadZoneX(float value) {
    StoreFloat(kDeadZoneX, value);
    deadZoneX = value;
}

void InputSettingsSaveLoad::SetDeadZoneY(float value) {
    StoreFloat(kDeadZoneY, value);
    deadZoneY = value;
}

void InputSettingsSaveLoad::SetSensetivityX(float value) {
    StoreFloat(kSensitivityX, value);
    sensetivityX = value;
}

void InputSettingsSaveLoad::SetSensetivityY(float value) {
    StoreFloat(kSensitivityY, value);
    sensetivityY = value;
}

// Goes through the setters so that the defaults land in the store as well; assigning the members
// alone would let the old values return at the next `ReadAll`.
void InputSettingsSaveLoad::ResetToDefault() {
    SetTurretTypeIndex(TurretTypeIndexDefault);
    SetTurretSensibility(TurretSensibilityDefault);
    SetDeadZoneX(DeadZoneXDefault);
    SetDeadZoneY(DeadZoneYDefault);
    SetSensetivityX(SensetivityXDefault);
    SetSensetivityY(SensitivityYDefault);
    ReadAll();
}
