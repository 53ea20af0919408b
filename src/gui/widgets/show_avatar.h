// `ShowAvatar`: shows the local player's social-network picture in an avatar widget while the
// player is logged in to a social network, the placeholder otherwise; redrawn on login, logout and
// `AvatarSettingsChanged`. The hub is reached through `OwnAvatarLink`. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;

class ShowAvatar : public engine::Behaviour {
public:
    // The avatar widget's object.
    engine::Ref<engine::GameObject> avatar;

    void ShowHideAvatar();
    void EventAggregator(EventId id, EventInfo* info);

    void Start() override;
    void OnDestroy() override;

private:
    bool m_listensToHub = false;
    bool m_started = false;
};
