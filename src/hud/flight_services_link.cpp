/*
 * Answers each question by asking the battle interface's current objects at the moment of the
 * call, so nothing can go stale between calls. Where an object is reached by pointer it may be
 * absent, and the method then gives a neutral answer: a multiplier of 1, false, an empty optional,
 * or no action. The calling vehicle therefore needs no null checks of its own for these cases.
 */
#include "src/hud/flight_services_link.h"

#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "src/battle/battle_tutorial.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/non_consumable_info.h"
#include "src/gui/widgets/i_progress_bar.h"
#include "src/hud/controls/battle_consumable_button.h"
#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"
#include "src/hud/controls/super_weapon_layer_vy.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/input/input_wrapper.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/hud/table/notifier.h"
#include "src/hud/table/stat_table.h"
#include "src/weapons/shell_pool_manager.h"

float FlightServicesLink::ThrottleValue() { return ThrottleLevel::Value(); }

bool FlightServicesLink::IsFireLesson() {
    // The profile is asked first, so the `BattleTutorial` link is used only when a battle tutorial
    // is running.
    return ProfileInfo::IsBattleTutorial() &&
           UpwardLink<BattleTutorial>::Get().CurrentBattleLesson() == BattleTutorial::BattleLessons::fire;
}

float FlightServicesLink::GyroQualifier(bool horizontal) {
    const JoystickManager* manager = JoystickManager::Instance();
    // A multiplier of 1 leaves the caller's gyroscope input as it is.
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
    // A sight module takes the world point as it is and the work ends here; the projection below
    // serves only the plain sprite.
    if (IGunSight* sight = gui->iGunSight()) {
        sight->ShowStaticGunSight(point);
        return;
    }
    ui::BaseSprite* plain = gui->StaticGunsight();
    const render::Camera* main = render::Camera::main();
    const render::Camera* camera2d = gui->GuiCamera();
    if (plain == nullptr || main == nullptr || camera2d == nullptr) return;
    engine::Transform* at = plain->transform();
    // The point goes from the world to the main camera's viewport and from there into the
    // interface camera's world. A point in the middle of the main view has viewport (0.5, 0.5) and
    // so lands in the middle of the interface camera's view.
    const engine::Vector3 viewport = main->WorldToViewportPoint(point);
    const engine::Vector3 onScreen = camera2d->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f});
    // Only x and y are taken from the projection; keeping the sprite's own z preserves its depth
    // among the other interface sprites.
    at->SetPosition({onScreen.x, onScreen.y, at->position().z});
}

void FlightServicesLink::ReloadShellPools() { ShellPoolManager::ReloadAllPools(); }

float FlightServicesLink::RadarVisibleDistance() { return RadarController::MaxVisibleDistance(); }

float FlightServicesLink::MissileAimingDuration() {
    constexpr std::int32_t kGuidedMissileRecord = 2;
    constexpr float kMissileAimingDuration = 4.0f;
    if (!GameData::IsGame(Game::Vyndral)) return kMissileAimingDuration;
    // The lookup can fail, so the 4 s default also covers a Vyndral game without this record.
    const std::shared_ptr<NonConsumableInfo> record = GameData::Find(GameData::nonConsumableInfos, kGuidedMissileRecord);
    return record != nullptr ? record->captureTime : kMissileAimingDuration;
}

// Walks from the layer to its button to the button's record, and a gap at any step gives an empty
// optional. The caller can thus tell "no super weapon" from a capture time of 0.
std::optional<float> FlightServicesLink::SuperWeaponCaptureTime() {
    const SuperWeaponLayerVY* layer = SuperWeaponLayerVY::Instance();
    const BattleConsumableButton* button = layer != nullptr ? layer->SuperWeaponButton() : nullptr;
    const ConsumableInfo* info = button != nullptr ? button->Info() : nullptr;
    if (info == nullptr) return std::nullopt;
    return info->captureTime;
}

bool FlightServicesLink::IsSuperWeaponUse() {
    const FireButtonSwitcherToSuperWeapon* switcher = FireButtonSwitcherToSuperWeapon::Instance();
    return switcher != nullptr && switcher->IsSuperWeaponUse();
}

void FlightServicesLink::ShowTargetLock(float progress) {
    const BattleGUI* gui = BattleGUI::Instance();
    IGunSight* sight = gui != nullptr ? gui->iGunSight() : nullptr;
    // The progress goes to the bar unscaled and unclamped, so the caller must supply it in the
    // bar's own range.
    if (IProgressBar* bar = sight != nullptr ? sight->TargetLockedProgressBar() : nullptr) bar->SetPercentage(progress);
}

bool FlightServicesLink::ButtonDownTimes(std::string_view action, std::int32_t times) {
    return InputWrapper::GetButtonDown(action, times);
}
