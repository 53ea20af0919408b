// `RewardedVideoMaintainer`: one screen's request for a rewarded video: its state tag and the
// reactions it wants to the video's notices and to the game server's acknowledgement. Made and
// held by the screen (shared with the rewarded-video controller while it is current); main
// thread only.
#pragma once

#include <string>

#include "platform/engine/event.h"

class RewardedVideoMaintainer {
public:
    using Action = engine::Delegate<void()>;

    // A missing action adds nothing to its event.
    explicit RewardedVideoMaintainer(std::string state, Action finished = {}, Action failedToLoad = {},
                                     Action closed = {}, Action serverResponse = {});

    const std::string& State() const { return m_state; }

    engine::Event<> OnRewardedVideoLoaded;
    engine::Event<> OnRewardedVideoFailedToLoad;
    engine::Event<> OnRewardedVideoShown;
    engine::Event<> OnRewardedVideoFinished;
    engine::Event<> OnRewardedVideoClosed;
    engine::Event<> OnWatchedRewardedVideoServerResponse;

    void RewardedVideoLoaded() { OnRewardedVideoLoaded.Invoke(); }
    void RewardedVideoFailedToLoad() { OnRewardedVideoFailedToLoad.Invoke(); }
    void RewardedVideoShown() { OnRewardedVideoShown.Invoke(); }
    void RewardedVideoFinished() { OnRewardedVideoFinished.Invoke(); }
    void RewardedVideoClosed() { OnRewardedVideoClosed.Invoke(); }
    void RewardedVideoServerResponse() { OnWatchedRewardedVideoServerResponse.Invoke(); }

private:
    std::string m_state;
};
