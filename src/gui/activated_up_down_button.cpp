/*
 * Stores the activated flag, which Alpha reads, and passes the same value to each listed object
 * that still exists.
 */
#include "src/gui/activated_up_down_button.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_COMPONENT(ActivatedUpDownButton, KR_FIELD(activatedObjects));

void ActivatedUpDownButton::SetActivated(bool value) {
    m_activated = value;
    for (const engine::Ref<engine::GameObject>& object : activatedObjects) {
        if (object) object->SetActive(value);
    }
}
