/*
 * Redraws the unread badge from ProfileInfo::unreadMessages after the hangar's start and after
 * each profile load, and opens the support route on a click. The event payloads are not read; both
 * events lead to the same redraw.
 */
#include "src/hangar/pages/support_button.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/indicator.h"
#include "src/server/manager.h"

KR_COMPONENT(SupportButton, KR_FIELD(unreadIndicator));

void SupportButton::Awake() {
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &SupportButton::OnProfileEvent}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &SupportButton::OnProfileEvent},
                          Dispatcher::NORMAL_PRIORITY);
    m_item = gameObject()->GetComponent<ui::UIItem>();
    // Without a UIItem on the object the button still keeps its badge but receives no clicks;
    // OnDestroy makes the same test before removing the handler.
    if (ui::UIItem* item = m_item.Get()) item->OnClick.Add({this, &SupportButton::Clicked});
}

void SupportButton::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &SupportButton::OnProfileEvent});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &SupportButton::OnProfileEvent});
    if (ui::UIItem* item = m_item.Get()) item->OnClick.Remove({this, &SupportButton::Clicked});
}

void SupportButton::ApplyUnreadMessages() {
    Indicator* badge = unreadIndicator.Get();
    if (badge == nullptr) return;
    // At none the badge hides instead of keeping an old number.
    badge->SetValue(ProfileInfo::unreadMessages > 0 ? std::to_string(ProfileInfo::unreadMessages) : std::string());
}

void SupportButton::Clicked() { Http::Manager::OpenURL(Http::Manager::ROUTE_SUPPORT); }
