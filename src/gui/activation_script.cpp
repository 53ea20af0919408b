/*
 * Switches an element between groups of objects, remembering the current index in m_state.
 */
#include "src/gui/activation_script.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_RECORD(ActivationScript::StateLook, KR_FIELD(shown));
KR_COMPONENT(ActivationScript, KR_FIELD(states));

void ActivationScript::SetState(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(states.size()) || index == m_state) return;
    m_state = index;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (static_cast<std::int32_t>(i) == index) continue;
        for (const engine::Ref<engine::GameObject>& object : states[i].shown) {
            if (object) object->SetActive(false);
        }
    }
    // Showing comes after hiding, so an object listed in both states 0 and 1 ends up visible when
    // state 1 is set.
    for (const engine::Ref<engine::GameObject>& object : states[static_cast<std::size_t>(index)].shown) {
        if (object) object->SetActive(true);
    }
}
