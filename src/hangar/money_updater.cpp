/*
 * Copies the profile's two balances into two labels. `Awake` and both subscribed events lead to
 * the same `UpdateMoney`, which reads the profile and ignores the event's payload.
 */
#include "src/hangar/money_updater.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/profile_info.h"

KR_COMPONENT(MoneyUpdater, KR_FIELD(goldLable), KR_FIELD(silverLable));

void MoneyUpdater::Awake() {
    Dispatcher::Subscribe(EventId::ProfileMoneyChange, {this, &MoneyUpdater::OnMoneyEvent}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &MoneyUpdater::OnMoneyEvent}, Dispatcher::NORMAL_PRIORITY);
    // Fills the labels at once, so they do not wait for the first event with the scene's text.
    UpdateMoney();
}

void MoneyUpdater::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ProfileMoneyChange, {this, &MoneyUpdater::OnMoneyEvent});
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &MoneyUpdater::OnMoneyEvent});
}

void MoneyUpdater::UpdateMoney() {
    if (ui::TextMesh* gold = goldLable.Get()) gold->SetText(MiscTools::GetCultureSpecificFormatOfNumber(ProfileInfo::Gold()));
    if (ui::TextMesh* silver = silverLable.Get()) silver->SetText(MiscTools::GetCultureSpecificFormatOfNumber(ProfileInfo::Silver()));
}
