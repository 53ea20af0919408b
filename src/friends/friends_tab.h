// `FriendsTab`: the chat's tab of the friends room, a scene object of the chat window. Its badge
// shows the chat manager's friends-tab text (pending friend requests, "!" for news); its labels
// read "Friends", or a friend's nickname while that friend's conversation is open. Owned by its
// object; main thread only.
#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "src/gui/containers/tab.h"

class Indicator;

class FriendsTab : public Tab {
public:
    // Set in the scene; optional.
    engine::Ref<Indicator> requestsIndicator;

    // An empty name restores the localized "lblStatsFriends".
    void ChangeLabelToFriendName(const std::string& name);
    void OnIndicatorTextUpdated(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
};
