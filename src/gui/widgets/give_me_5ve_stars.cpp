/*
 * Turns a press on one star into a rating by walking the row from the first star and switching
 * each one. The rate button is off from Start until the first press.
 */
#include "src/gui/widgets/give_me_5ve_stars.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/tween_scale.h"

KR_COMPONENT(GiveMe5veStars, KR_FIELD(starsButtons), KR_FIELD(btnRateThisGame), KR_FIELD(tweenScale));

void GiveMe5veStars::Start() {
    if (btnRateThisGame) btnRateThisGame->SetActivated(false);
    for (const engine::Ref<ui::ToggleButton>& star : starsButtons) {
        if (!star || !star->uiItem) continue;
        // Removing first keeps a single subscription if Start runs again.
        star->uiItem->OnDownUIItem.Remove({this, &GiveMe5veStars::OnDownUIItem});
        star->uiItem->OnDownUIItem.Add({this, &GiveMe5veStars::OnDownUIItem});
    }
}

void GiveMe5veStars::OnDestroy() {
    for (const engine::Ref<ui::ToggleButton>& star : starsButtons) {
        if (star && star->uiItem) star->uiItem->OnDownUIItem.Remove({this, &GiveMe5veStars::OnDownUIItem});
    }
}

void GiveMe5veStars::ShowMeFX() {
    if (tweenScale) tweenScale->Play();
}

void GiveMe5veStars::OnDownUIItem(ui::UIItem* item) {
    if (item == nullptr) return;
    switchOn = true;
    for (std::size_t i = 0; i < starsButtons.size(); ++i) {
        ui::ToggleButton* star = starsButtons[i].Get();
        if (star == nullptr) continue;
        star->SetIsOn(switchOn);
        // The pressed star is already on when the flag flips, so only later ones go off: pressing
        // the third of five gives on, on, on, off, off and a count of 3. Names must differ within
        // the row, since a later match would overwrite the count.
        if (star->uiItem && star->uiItem->gameObject()->name() == item->gameObject()->name()) {
            switchOn = false;
            countOfStars = static_cast<std::int32_t>(i) + 1;
        }
    }
    if (btnRateThisGame) btnRateThisGame->SetActivated(true);
}
