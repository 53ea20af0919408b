#include "src/hud/vehicle_hud_link.h"

#include "src/hud/hand_brake_button.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/hud/table/battle_settings.h"
#include "src/hud/table/notifier.h"
#include "src/hud/table/top_panel_values.h"

bool VehicleHudLink::IsWindowOnScreen() { return BattleGUI::IsWindowOnScreen(); }

void VehicleHudLink::ShowGunSightForWorld(engine::Vector3 point, float distance) {
    BattleGUI::ShowGunSightForWorld(point, distance);
}

void VehicleHudLink::HideGunSight() { BattleGUI::HideGunSight(); }

void VehicleHudLink::ShowStaticGunSight(engine::Vector3 point) {
    BattleGUI* gui = BattleGUI::Instance();
    if (IGunSight* sight = gui != nullptr ? gui->iGunSight() : nullptr) sight->ShowStaticGunSight(point);
}

bool VehicleHudLink::HandBrakePressed() { return HandBrakeButton::IsPressed(); }

void VehicleHudLink::ShowBonus(BonusType type, std::int32_t amount) { Notifier::ShowBonus(type, amount); }

void VehicleHudLink::ShowCriticalTime(bool shown, std::int32_t price) { TopPanelValues::ShowCriticalTime(shown, price); }

std::optional<float> VehicleHudLink::TurretRotationSensitivity() {
    const BattleSettings* settings = BattleSettings::Instance();
    if (settings == nullptr) return std::nullopt;
    return settings->TurretRotationSensitivity();
}
