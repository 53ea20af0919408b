#include "src/hud/vehicle_hud_link.h"

#include "src/hud/hand_brake_button.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/vehicles/base/vehicle_controller.h"

std::shared_ptr<TankIndicator> VehicleHudLink::AddIndicator(VehicleController& vehicle) {
    TankIndicator* marker = TankIndicators::AddIndicator(vehicle);
    if (marker == nullptr) return nullptr;
    // The manager owns the marker; the vehicle's pointer shares only a reference to it.
    auto reference = std::make_shared<engine::Ref<TankIndicator>>(marker);
    return {reference, marker};
}

void VehicleHudLink::RemoveIndicator(VehicleController& vehicle) { TankIndicators::RemoveIndicator(vehicle); }

void VehicleHudLink::RedrawHealthBar(VehicleController& vehicle, std::int32_t maxArmor) {
    if (TankIndicator* marker = TankIndicators::IndicatorOf(vehicle)) marker->RedrawHealthBar(maxArmor);
}

void VehicleHudLink::SetIndicatorHidden(VehicleController& vehicle, bool hidden) {
    if (TankIndicator* marker = TankIndicators::IndicatorOf(vehicle)) marker->SetHidden(hidden);
}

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
