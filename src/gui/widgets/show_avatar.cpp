/*
 * Redraws an avatar widget at start, on the hub's login signal and on the settings event, all
 * through ShowHideAvatar. Start notes which subscriptions it made, and OnDestroy removes just
 * those.
 */
#include "src/gui/widgets/show_avatar.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/own_avatar_link.h"

KR_COMPONENT(ShowAvatar, KR_FIELD(avatar));

void ShowAvatar::Start() {
    OwnAvatarLink& hub = UpwardLink<OwnAvatarLink>::Get();
    // Without a hub the settings event is still subscribed and the first drawing still takes
    // place.
    if (hub.HubExists()) {
        hub.ListenLogins({this, &ShowAvatar::ShowHideAvatar}, true);
        m_listensToHub = true;
    }
    Dispatcher::Subscribe(EventId::AvatarSettingsChanged, {this, &ShowAvatar::EventAggregator},
                          Dispatcher::NORMAL_PRIORITY);
    m_started = true;
    ShowHideAvatar();
}

void ShowAvatar::OnDestroy() {
    if (m_listensToHub) UpwardLink<OwnAvatarLink>::Get().ListenLogins({this, &ShowAvatar::ShowHideAvatar}, false);
    if (m_started) Dispatcher::Unsubscribe(EventId::AvatarSettingsChanged, {this, &ShowAvatar::EventAggregator});
}

void ShowAvatar::EventAggregator(EventId, EventInfo*) { ShowHideAvatar(); }

void ShowAvatar::ShowHideAvatar() { UpwardLink<OwnAvatarLink>::Get().ShowHideAvatar(avatar.Get()); }
