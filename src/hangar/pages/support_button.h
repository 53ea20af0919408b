// `SupportButton`: the hangar's support button: opens the support section of the game's web site
// signed in with the login token, and shows the number of unread support messages on its badge
// (hidden at none). A component of the button; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class Indicator;

namespace ui {
class UIItem;
}  // namespace ui

class SupportButton : public engine::Behaviour {
public:
    engine::Ref<Indicator> unreadIndicator;

    void ApplyUnreadMessages();
    void Clicked();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnProfileEvent(EventId, EventInfo*) { ApplyUnreadMessages(); }

    engine::Ref<ui::UIItem> m_item;
};
