/*
 * Shows one of two icon objects and hides the other; `SetIsGold` touches them only when the value
 * really changes.
 */
#include "src/hangar/money_icon.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(MoneyIcon, KR_FIELD(goGoldIcon), KR_FIELD(goSilverIcon), KR_FIELD(isGold));

void MoneyIcon::SetIsGold(bool value) {
    if (value == isGold) return;
    isGold = value;
    SwitchIcons();
}

void MoneyIcon::SwitchIcons() {
    if (engine::GameObject* gold = goGoldIcon.Get()) gold->SetActive(isGold);
    if (engine::GameObject* silver = goSilverIcon.Get()) silver->SetActive(!isGold);
}
