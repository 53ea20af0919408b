/*
 * Mirrors the quests page's badge number and opens that page on a click. The number arrives by
 * event, and Awake also reads the cached one, so the button is right even if it wakes after the
 * last event. OnDestroy takes back both subscriptions.
 */
#include "src/hangar/pages/quests_button.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/ui_item.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/indicator.h"
#include "src/hangar/pages/quests_page.h"
#include "src/hangar/right_panel.h"

KR_COMPONENT(QuestsButton, KR_FIELD(questsIndicator));

void QuestsButton::Awake() {
    QuestsPage::BadgeNumberUpdated.Add({this, &QuestsButton::OnCompletedQuestsNumberUpdated});
    OnCompletedQuestsNumberUpdated(QuestsPage::CachedBadgeNumber());
    cachedButton = gameObject()->GetComponent<ui::UIItem>();
    if (cachedButton) cachedButton->OnClick.Add({this, &QuestsButton::Clicked});
}

void QuestsButton::OnDestroy() {
    if (cachedButton) cachedButton->OnClick.Remove({this, &QuestsButton::Clicked});
    QuestsPage::BadgeNumberUpdated.Remove({this, &QuestsButton::OnCompletedQuestsNumberUpdated});
}

void QuestsButton::OnCompletedQuestsNumberUpdated(std::int32_t number) {
    // Numbers below 1 become an empty text: 0 gives "" and 3 gives "3".
    if (Indicator* badge = questsIndicator.Get()) badge->SetValue(number < 1 ? std::string() : std::to_string(number));
}

void QuestsButton::Clicked() {
    const RightPanel* panel = RightPanel::Instance();
    // A swipe of the panel may begin on this button, so a click during scrolling is ignored.
    if (panel != nullptr && panel->scrollableArea && panel->scrollableArea->IsSwipeScrollingInProgress()) return;
    GUIPager::SetActivePage(QuestsPage::kPageName, true, static_cast<std::int32_t>(VoiceEventKey::CurrentQuests));
}
