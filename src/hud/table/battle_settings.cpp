#include "src/hud/table/battle_settings.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"

KR_COMPONENT(BattleSettings, KR_FIELD(wrapper));

namespace {

engine::Ref<BattleSettings> g_instance;

}  // namespace

BattleSettings* BattleSettings::Instance() { return g_instance.Get(); }

bool BattleSettings::OnScreen() {
    const BattleSettings* settings = g_instance.Get();
    return settings != nullptr && settings->wrapper && settings->wrapper->activeSelf();
}

void BattleSettings::SetActive(bool en) {
    BattleSettings* settings = g_instance.Get();
    if (settings == nullptr) return;
    if (settings->wrapper) settings->wrapper->SetActive(en);
    EventInfo_B visibility(en);
    Dispatcher::SendLocalEvent(EventId::OnBattleSettingsChangeVisibility, &visibility);
}

void BattleSettings::Awake() {
    g_instance = this;
    if (wrapper) wrapper->SetActive(false);
    ReadTurretValues();
}

void BattleSettings::OnDestroy() {
    if (g_instance.Get() == this) g_instance = nullptr;
}

void BattleSettings::ReadTurretValues() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    turretRotationSensitivity = prefs->GetFloat(PREF_TURRET_ROTATION_SENSITIVITY, kDefaultTurretRotationSensitivity);
    const int stored = prefs->GetInt(PREF_TURRET_CONTROL_TYPE, 0);
    if (stored < 0 || stored > static_cast<int>(TypeJoystick::floatingY)) {
        engine::Debug::LogError(fmt::format("BattleSettings: stored {0} {1} is no turret control type; 0 is used",
                                            PREF_TURRET_CONTROL_TYPE, stored));
        return;
    }
    turretControlType = static_cast<TypeJoystick>(stored);
}
