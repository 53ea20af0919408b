#include "src/hud/flight_services_link.h"

#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/hud/table/notifier.h"
#include "src/hud/table/stat_table.h"
#include "src/weapons/shell_pool_manager.h"

float FlightServicesLink::ThrottleValue() { return ThrottleLevel::Value(); }

float FlightServicesLink::GyroQualifier(bool horizontal) {
    const JoystickManager* manager = JoystickManager::Instance();
    if (manager == nullptr) return 1.0f;
    return horizontal ? manager->HorizontalGyroQualifier() : manager->VerticalGyroQualifier();
}

bool FlightServicesLink::StatTableOnScreen() { return StatTable::OnScreen(); }

void FlightServicesLink::SetOutOfMapNotify(bool shown) {
    Notifier* notifier = Notifier::Instance();
    if (notifier == nullptr) return;
    if (shown) {
        notifier->ShowOutOfMapNotify();
    } else {
        notifier->StopOutOfMapNotify();
    }
}

void FlightServicesLink::PlaceStaticGunSight(engine::Vector3 point) {
    const BattleGUI* gui = BattleGUI::Instance();
    if (gui == nullptr) return;
    if (IGunSight* sight = gui->iGunSight()) {
        sight->ShowStaticGunSight(point);
        return;
    }
    ui::BaseSprite* plain = gui->StaticGunsight();
    const render::Camera* main = render::Camera::main();
    const render::Camera* camera2d = gui->GuiCamera();
    if (plain == nullptr || main == nullptr || camera2d == nullptr) return;
    engine::Transform* at = plain->transform();
    const engine::Vector3 viewport = main->WorldToViewportPoint(point);
    const engine::Vector3 onScreen = camera2d->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f});
    at->SetPosition({onScreen.x, onScreen.y, at->position().z});
}

void FlightServicesLink::ReloadShellPools() { ShellPoolManager::ReloadAllPools(); }

float FlightServicesLink::RadarVisibleDistance() { return RadarController::MaxVisibleDistance(); }
