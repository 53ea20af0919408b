#include "src/hud/controls/fire_button_reload_readouts.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/base/battle_state.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

KR_DERIVED_COMPONENT(FireButtonVY, FireButtonBase, KR_FIELD(bar), KR_FIELD(normalColor), KR_FIELD(inactiveColor));
KR_DERIVED_COMPONENT(FireButtonGVT, FireButtonBase, KR_FIELD(lblTimer), KR_FIELD(sprMachineGunIcon),
                     KR_FIELD(sprMissileIcon), KR_FIELD(sprBg), KR_FIELD(normalColor), KR_FIELD(inactiveColor),
                     KR_FIELD(alertColor));

namespace {

// The own vehicle's weapon of that shell type, or null.
Weapon* OwnWeapon(ShellType type) {
    const VehicleController* vehicle = BattleState::MyVehicle();
    return vehicle != nullptr ? vehicle->GetWeapon(type) : nullptr;
}

void Show(const engine::Ref<ui::BaseSprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

void Paint(const engine::Ref<ui::BaseSprite>& sprite, engine::Color color) {
    if (sprite) sprite->SetColor(color);
}

}  // namespace

ButtonState FireButtonVY::ActualState() const {
    Weapon* weapon = OwnWeapon(shellType);
    return weapon != nullptr && !weapon->IsReady() ? ButtonState::Reloading : ButtonState::Active;
}

void FireButtonVY::SimulateReloading() {
    FireButtonBase::SimulateReloading();
    state = ButtonState::Reloading;
}

void FireButtonVY::Awake() {
    FireButtonBase::Awake();
    Paint(sprFireButton, inactiveColor);
}

void FireButtonVY::Update() {
    if (state == ButtonState::Disabled || !bar) return;
    const Weapon* weapon = OwnWeapon(shellType);
    if (weapon == nullptr) return;
    const float progress = weapon->ReloadingProgress();
    bar->SetPercentage(progress >= 1.0f ? 0.0f : progress);
}

void FireButtonGVT::Awake() {
    FireButtonBase::Awake();
    Show(sprMachineGunIcon, true);
    Show(sprMissileIcon, false);
    Paint(sprBg, normalColor);
    Paint(sprMachineGunIcon, normalColor);
}

void FireButtonGVT::Update() {
    Weapon* weapon = OwnWeapon(ShellType::Missile_SACLOS);
    if (weapon == nullptr || !lblTimer) return;
    const bool reloading = !weapon->IsReady();
    const int seconds = engine::Mathf::RoundToInt(weapon->ReloadRemainingSeconds());
    if (reloading && seconds != shownSeconds) {
        shownSeconds = seconds;
        lblTimer->SetText(std::to_string(seconds));
    }
    if (lblTimer->gameObject()->activeSelf() != reloading) lblTimer->gameObject()->SetActive(reloading);
}
