/*
 * Switches a button between two looks. `SetActivated` records the state and `UseActivation`
 * applies all of it: the item's enabled flag, the paired objects and the alphas. Until `Awake` has
 * run, only the state is recorded, and `Awake` then applies it.
 */
#include "src/gui/widgets/activated_up_down_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/sprite_base_sprite_extensions.h"

KR_DERIVED_COMPONENT(ActivatedUpDownButton, ui::UpDownButton, KR_FIELD(activatedGO), KR_FIELD(disactivatedGO),
                     KR_FIELD(activatedObjects), KR_FIELD(disactivatedObjects), KR_FIELD(objectsToChangeAlpha),
                     KR_FIELD(objectsToHide), KR_FIELD(activeAlpha), KR_FIELD(inactiveAlpha),
                     KR_FIELD(alwaysActiveUIItem));

void ActivatedUpDownButton::Awake() {
    ui::UpDownButton::Awake();
    isInited = true;
    // Called directly because `SetActivated` skips a value equal to the current one, so the
    // initial state would never be applied through it.
    UseActivation(true);
}

void ActivatedUpDownButton::SetActivated(bool value) {
    if (!isInited) {
        isActivated = value;
        return;
    }
    if (value == isActivated) return;
    isActivated = value;
    UseActivation(false);
}

void ActivatedUpDownButton::UseActivation(bool) {
    const bool activated = isActivated;
    if (ui::UIItem* item = uiItem.Get()) item->SetEnabled(alwaysActiveUIItem || activated);
    // The pressed look is taken off whichever state is being applied.
    if (downStateGO) downStateGO->SetActive(false);
    if (activatedGO) activatedGO->SetActive(activated);
    if (disactivatedGO) disactivatedGO->SetActive(!activated);
    m_activity.Set(activatedObjects, activated);
    m_activity.Set(disactivatedObjects, !activated);
    for (const engine::Ref<engine::GameObject>& object : objectsToChangeAlpha) {
        SetAlphaForAllWidgets(object.Get(), activated ? activeAlpha : inactiveAlpha);
    }
    // These objects are only made transparent, not deactivated. Because this loop runs second, an
    // object in both lists ends at 0 while deactivated, not at `inactiveAlpha`.
    for (const engine::Ref<engine::GameObject>& object : objectsToHide) {
        SetAlphaForAllWidgets(object.Get(), activated ? activeAlpha : 0.0f);
    }
}

void ActivatedUpDownButton::SetAlphaForAllWidgets(engine::GameObject* object, float alpha) {
    // Empty references in the alpha lists arrive here as null and are skipped.
    if (object == nullptr) return;
    if (auto* sprite = object->GetComponent<ui::BaseSprite>()) spriteBaseSpriteExtensions::SetAlpha(*sprite, alpha);
    if (auto* label = object->GetComponent<ui::TextMesh>()) spriteBaseSpriteExtensions::SetAlpha(*label, alpha);
}
