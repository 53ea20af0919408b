/*
 * Rebuilds the list from scratch on each show and content event, asking HangarServices whether the
 * offer wall is listed.
 */
#include "src/hangar/bank_page.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/hangar/hangar_services.h"

KR_DERIVED_COMPONENT(BankPage, HangarPage, KR_FIELD(factory));

void BankPage::Create() {
    Dispatcher::Subscribe(EventId::OfferWallContentReceived, {this, &BankPage::OnContentReceived},
                          Dispatcher::NORMAL_PRIORITY);
}

void BankPage::Destroy() {
    Dispatcher::Unsubscribe(EventId::OfferWallContentReceived, {this, &BankPage::OnContentReceived});
}

void BankPage::Show() { RebuildItems(); }

void BankPage::OnContentReceived(EventId, EventInfo*) { RebuildItems(); }

void BankPage::RebuildItems() {
    if (!factory) return;
    // Clearing first keeps repeated rebuilds from stacking entries, and leaves the list empty once
    // the wall is no longer listed.
    factory->DestroyAll();
    if (UpwardLink<HangarServices>::Get().IsOfferWallListed()) factory->Create(nullptr, {});
}
