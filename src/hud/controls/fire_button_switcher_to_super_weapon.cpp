#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(FireButtonSwitcherToSuperWeapon);

namespace {

FireButtonSwitcherToSuperWeapon* g_instance = nullptr;

}  // namespace

FireButtonSwitcherToSuperWeapon* FireButtonSwitcherToSuperWeapon::Instance() { return g_instance; }

void FireButtonSwitcherToSuperWeapon::Awake() { g_instance = this; }

void FireButtonSwitcherToSuperWeapon::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
