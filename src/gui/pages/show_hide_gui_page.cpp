/*
 * Ties a page object's place and visibility to the localization event, which it listens to from
 * `Awake` until `OnDestroy`.
 */
#include "src/gui/pages/show_hide_gui_page.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(ShowHideGUIPage, KR_FIELD(defaultPagePosition));

void ShowHideGUIPage::Awake() {
    Dispatcher::Subscribe(EventId::AfterLocalizationLoad, {this, &ShowHideGUIPage::OnLocalizationLoaded},
                          Dispatcher::NORMAL_PRIORITY);
}

void ShowHideGUIPage::OnDestroy() {
    // Names the same object and method as the subscription in `Awake`, so the two must be changed
    // together.
    Dispatcher::Unsubscribe(EventId::AfterLocalizationLoad, {this, &ShowHideGUIPage::OnLocalizationLoaded});
}

void ShowHideGUIPage::MoveToDefaultPosition() { transform()->SetLocalPosition(defaultPagePosition); }

void ShowHideGUIPage::MoveToDefaultPositionAndShow() {
    // The page is moved while still hidden, so it does not appear at its old place first.
    MoveToDefaultPosition();
    gameObject()->SetActive(true);
}

void ShowHideGUIPage::Hide() { gameObject()->SetActive(false); }

void ShowHideGUIPage::OnLocalizationLoaded(EventId, EventInfo*) {
    MoveToDefaultPosition();
    Hide();
}
