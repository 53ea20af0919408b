/*
 * Passes the own vehicle's aim notices on to the super-weapon button of the layout in use. Awake
 * publishes the component through a file-local reference and subscribes; OnDestroy withdraws both.
 */
#include "src/hud/controls/super_weapon_layer_vy.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/hud/controls/battle_consumable_button.h"
#include "src/hud/controls/own_aim_event.h"
#include "src/hud/shell/battle_gui.h"

KR_COMPONENT(SuperWeaponLayerVY, KR_FIELD(superWeaponButtonTouchIface), KR_FIELD(superWeaponButtonNonTouchIface));

namespace {

engine::Ref<SuperWeaponLayerVY> g_superWeaponLayerVY;

}  // namespace

SuperWeaponLayerVY* SuperWeaponLayerVY::Instance() { return g_superWeaponLayerVY.Get(); }

BattleConsumableButton* SuperWeaponLayerVY::SuperWeaponButton() const {
    return BattleGUI::IsTargetPlatformForShowingJoysticks() ? superWeaponButtonTouchIface.Get()
                                                             : superWeaponButtonNonTouchIface.Get();
}

void SuperWeaponLayerVY::Awake() {
    g_superWeaponLayerVY = this;
    Dispatcher::Subscribe(EventId::SuperWeaponAimed, {this, &SuperWeaponLayerVY::OnSuperWeaponAimed},
                          Dispatcher::NORMAL_PRIORITY);
}

void SuperWeaponLayerVY::OnDestroy() {
    // Only the published instance clears the reference, so a layer destroyed after another one's
    // Awake does not wipe out its successor.
    if (g_superWeaponLayerVY.Get() == this) g_superWeaponLayerVY = nullptr;
    Dispatcher::Unsubscribe(EventId::SuperWeaponAimed, {this, &SuperWeaponLayerVY::OnSuperWeaponAimed});
}

void SuperWeaponLayerVY::OnSuperWeaponAimed(EventId, EventInfo* info) {
    const std::optional<bool> aimed = OwnAimEvent::Aimed(info);
    // An empty result leaves the blinking as it is, whereas a false flag is passed on to the
    // button.
    if (!aimed) return;
    if (BattleConsumableButton* button = SuperWeaponButton()) button->StartBlinking(*aimed);
}
