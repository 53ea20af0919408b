/*
 * Fits the editor's copy to the device by asking BattleGUI whether joysticks are shown: one
 * component switches between two lists of agents, the other removes its own object.
 */
#include "src/hud/layout_editor/battle_interface_touch_elements.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/shell/battle_gui.h"

KR_COMPONENT(BattleInterfaceSwitchInterFaceButtons, KR_FIELD(ObjectsForTouchIface), KR_FIELD(ObjectsForNonTouchIface));
KR_COMPONENT(BattleInterfaceDestroySelfWhenNonTouchIface);

namespace {

void SetAllActive(const std::vector<engine::Ref<BattleInterfaceAgent>>& agents, bool active) {
    for (const engine::Ref<BattleInterfaceAgent>& agent : agents) {
        if (agent) agent->gameObject()->SetActive(active);
    }
}

}  // namespace

void BattleInterfaceSwitchInterFaceButtons::OnEnable() {
    // Both lists are switched on first, so elements hidden by an earlier run return before one
    // list is hidden. An agent in both lists ends up hidden.
    SetAllActive(ObjectsForTouchIface, true);
    SetAllActive(ObjectsForNonTouchIface, true);
    if (BattleGUI::IsTargetPlatformForShowingJoysticks()) {
        SetAllActive(ObjectsForNonTouchIface, false);
    } else {
        SetAllActive(ObjectsForTouchIface, false);
    }
}

void BattleInterfaceDestroySelfWhenNonTouchIface::Awake() {
    // Destroys the whole game object, not just this component.
    if (!BattleGUI::IsTargetPlatformForShowingJoysticks()) engine::Object::Destroy(gameObject());
}
