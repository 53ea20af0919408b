/*
 * Colours a set of objects by the pressed state of the clickable item. `Start` paints once, and
 * while the component is enabled the item's press and release notices both run the same repaint.
 * `Recolor` takes no argument and reads the state from the item, so it can be run at any moment.
 */
#include "src/gui/widgets/lokmara_up_down_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"

KR_DERIVED_COMPONENT(LokmaraUpDownButton, ui::UIBaseItemControl, KR_FIELD(objectsToChangeColor),
                     KR_FIELD(upStateSpriteColor), KR_FIELD(downStateSpriteColor), KR_FIELD(upStateLabelColor),
                     KR_FIELD(downStateLabelColor));

void LokmaraUpDownButton::Start() { Recolor(); }

void LokmaraUpDownButton::OnEnable() {
    if (ui::UIItem* item = uiItem.Get()) {
        item->OnDown.Add({this, &LokmaraUpDownButton::Recolor});
        item->OnRelease.Add({this, &LokmaraUpDownButton::Recolor});
    }
}

void LokmaraUpDownButton::OnDisable() {
    if (ui::UIItem* item = uiItem.Get()) {
        item->OnDown.Remove({this, &LokmaraUpDownButton::Recolor});
        item->OnRelease.Remove({this, &LokmaraUpDownButton::Recolor});
    }
}

void LokmaraUpDownButton::Recolor() {
    const ui::UIItem* item = uiItem.Get();
    // Without an item the objects get the colours of the up state.
    const bool pressed = item != nullptr && item->IsPressed();
    for (const engine::Ref<engine::GameObject>& object : objectsToChangeColor) {
        if (!object) continue;
        // The sprite and the label are looked up separately, so an object carrying both has both
        // recoloured, each from its own pair of colours.
        if (auto* sprite = object->GetComponent<ui::BaseSprite>()) {
            sprite->SetColor(pressed ? downStateSpriteColor : upStateSpriteColor);
        }
        if (auto* label = object->GetComponent<ui::TextMesh>()) {
            label->SetColor(pressed ? downStateLabelColor : upStateLabelColor);
        }
    }
}
