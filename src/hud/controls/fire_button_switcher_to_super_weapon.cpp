/*
 * Picks the button group in `Awake`, from whether the super weapon inventory is empty, and applies
 * the choice in `Start`. The flag and the visible group are separate: `SetSuperWeaponUse` alone
 * switches nothing once `Start` has run, and `SwitchToSuperWeaponButton` does not change the flag.
 */
#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"

#include "platform/engine/component_registry.h"
#include "src/data/super_weapons_inventory.h"

KR_COMPONENT(FireButtonSwitcherToSuperWeapon, KR_FIELD(wrapperFireButtons), KR_FIELD(wrapperSuperWeaponButtons));

namespace {

engine::Ref<FireButtonSwitcherToSuperWeapon> g_fireButtonSwitcherToSuperWeapon;

void SetActivity(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

FireButtonSwitcherToSuperWeapon* FireButtonSwitcherToSuperWeapon::Instance() { return g_fireButtonSwitcherToSuperWeapon.Get(); }

void FireButtonSwitcherToSuperWeapon::SwitchToSuperWeaponButton(bool isSwitchToSuperWeapon) {
    SetActivity(wrapperSuperWeaponButtons, isSwitchToSuperWeapon);
    // Runs second, so an object listed in both groups ends up with this state.
    SetActivity(wrapperFireButtons, !isSwitchToSuperWeapon);
}

void FireButtonSwitcherToSuperWeapon::Awake() {
    g_fireButtonSwitcherToSuperWeapon = this;
    isSuperWeaponUse = !SuperWeaponsInventory::GetSuperWeaponsInventoryDic().empty();
}

void FireButtonSwitcherToSuperWeapon::Start() { SwitchToSuperWeaponButton(isSuperWeaponUse); }

void FireButtonSwitcherToSuperWeapon::OnDestroy() {
    // The check keeps an older instance from clearing the registration of a newer one.
    if (g_fireButtonSwitcherToSuperWeapon.Get() == this) g_fireButtonSwitcherToSuperWeapon = nullptr;
}
