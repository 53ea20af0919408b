/*
 * Forwards a vehicle's requests to the classes of the battle interface and keeps no state between
 * calls. Marker requests go through TankIndicators, gun sight requests through BattleGUI, and fire
 * button requests through a lookup by shell type. Where a lookup made here finds nothing, the
 * request is dropped or answered with null, false or an empty optional.
 */
#include "src/hud/vehicle_hud_link.h"

#include "src/hud/controls/fire_button_base.h"
#include "src/hud/hand_brake_button.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/hud/table/battle_settings.h"
#include "src/hud/table/notifier.h"
#include "src/hud/table/top_panel_values.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/vehicles/base/vehicle_controller.h"

std::shared_ptr<TankIndicator> VehicleHudLink::AddIndicator(VehicleController& vehicle) {
    TankIndicator* marker = TankIndicators::AddIndicator(vehicle);
    if (marker == nullptr) return nullptr;
    // The manager owns the marker; the vehicle's pointer shares only a reference to it.
    auto reference = std::make_shared<engine::Ref<TankIndicator>>(marker);
    // The aliasing constructor: the result points at the marker but counts references on the small
    // holder. When the last copy goes, only the holder is deleted and the marker stays with its
    // manager.
    return {reference, marker};
}

void VehicleHudLink::RemoveIndicator(VehicleController& vehicle) { TankIndicators::RemoveIndicator(vehicle); }

void VehicleHudLink::RedrawHealthBar(VehicleController& vehicle, std::int32_t maxArmor) {
    // The marker is looked up at each call instead of being remembered, and a vehicle without one
    // is skipped.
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
    // A missing interface and a missing sight both end as a null sight, so one test covers the two
    // cases.
    if (IGunSight* sight = gui != nullptr ? gui->iGunSight() : nullptr) sight->ShowStaticGunSight(point);
}

bool VehicleHudLink::HandBrakePressed() { return HandBrakeButton::IsPressed(); }

void VehicleHudLink::ShowBonus(BonusType type, std::int32_t amount) { Notifier::ShowBonus(type, amount); }

void VehicleHudLink::ShowCriticalTime(bool shown, std::int32_t price) { TopPanelValues::ShowCriticalTime(shown, price); }

std::optional<float> VehicleHudLink::TurretRotationSensitivity() {
    const BattleSettings* settings = BattleSettings::Instance();
    // The empty optional lets the caller tell "no settings window" from a real sensitivity, which
    // a number such as 0 could not.
    if (settings == nullptr) return std::nullopt;
    return settings->TurretRotationSensitivity();
}

namespace {

// The battle interface's fire button of that shell type, or null.
FireButtonBase* FireButtonOf(ShellType type) {
    BattleGUI* gui = BattleGUI::Instance();
    if (gui == nullptr) return nullptr;
    const auto& buttons = gui->FireButtons();
    // Uses find because a shell type may have no button; the lookup then gives null and adds no
    // entry.
    const auto found = buttons.find(type);
    return found != buttons.end() ? found->second.Get() : nullptr;
}

}  // namespace

bool VehicleHudLink::FireButtonPressed(ShellType type) {
    const FireButtonBase* button = FireButtonOf(type);
    return button != nullptr && button->IsPressed();
}

void VehicleHudLink::SimulateReloading(ShellType type) {
    if (FireButtonBase* button = FireButtonOf(type)) button->SimulateReloading();
}

void VehicleHudLink::MoveIndicatorRotationTurret(float deltaAngle) { BattleGUI::MoveIndicatorRotationTurret(deltaAngle); }

void VehicleHudLink::LogPickedUpBonus(BonusType type, std::int32_t mapId, std::int64_t playerLevel, std::int32_t vehicleId) {
    AnalyticsEventParameters event;
    // Category, map and level are set once and shared by both log calls below. A pickup on map 3
    // at level 7 is logged twice with 3 and 7, and only the label differs.
    event.SetCategory(AnalyticsEnums::Category::PickedUpBonus).SetAction(AnalyticsEnums::Subject::MapName, mapId).SetValue(playerLevel);
    // Must be logged before the next SetLabel, which puts the vehicle in place of the bonus type.
    AnalyticsWrapper::LogEvent(event.SetLabel(AnalyticsEnums::Subject::BonusType, type));
    AnalyticsWrapper::LogEvent(event.SetLabel(AnalyticsEnums::Subject::VehicleID, vehicleId));
}
