#include "src/hud/vehicle_hud_link.h"

#include "src/hud/battle_gui.h"
#include "src/hud/gun_sight.h"
#include "src/hud/hand_brake_button.h"

void VehicleHudLink::ShowStaticGunSight(engine::Vector3 point) {
    BattleGUI* gui = BattleGUI::Instance();
    if (GunSight* sight = gui != nullptr ? gui->iGunSight.Get() : nullptr) sight->ShowStaticGunSight(point);
}

bool VehicleHudLink::HandBrakePressed() { return HandBrakeButton::IsPressed(); }
