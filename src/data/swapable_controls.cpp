/*
 * Mirrors a control layout when its component starts and the stored preference is not 0. `Start`
 * makes the decision for both kinds, and each kind's `Swap` does the moving or the showing.
 */
#include "src/data/swapable_controls.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/prefs.h"
#include "src/data/settings.h"

KR_DERIVED_COMPONENT(SwapControls, SwapableControls, KR_FIELD(objectsToSwap), KR_FIELD(anchorMiddleCenter));
KR_DERIVED_COMPONENT(SwapControlsWithObjectGroups, SwapableControls, KR_FIELD(baseSettingsObjectsGroup),
                     KR_FIELD(swappedSettingsObjectsGroup));

void SwapableControls::Start() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    // Without a preferences object the layout stays as the scene has it.
    if (prefs != nullptr && prefs->GetInt(Settings::PREF_SWAP_CONTROLS, Settings::DEFAULT_SWAP_CONTROLS_VALUE) != 0) {
        Swap();
    }
}

void SwapControls::Swap() {
    if (!anchorMiddleCenter) return;
    const float ax = anchorMiddleCenter->transform()->position().x;
    for (const auto& object : objectsToSwap) {
        if (!object) continue;
        engine::Vector3 position = object->transform()->position();
        // Reflects x across the anchor and keeps y and z: with the anchor at 5, an object at 2
        // moves to 2 + 2 * (5 - 2) = 8. A second call would move it back.
        position.x += 2.0f * (ax - position.x);
        object->transform()->SetPosition(position);
    }
}

void SwapControlsWithObjectGroups::Swap() {
    // Each call flips the state, so a second call undoes the first.
    m_swapped = !m_swapped;
    // A group entry destroyed since the scene was made is skipped.
    for (const auto& object : baseSettingsObjectsGroup) {
        if (object) object->SetActive(m_swapped);
    }
    for (const auto& object : swappedSettingsObjectsGroup) {
        if (object) object->SetActive(!m_swapped);
    }
}
