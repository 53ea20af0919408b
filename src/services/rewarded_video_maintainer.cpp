/*
 * Stores the state tag and attaches the four optional reactions to their events; the loaded and
 * shown events have no constructor argument, so handlers for them are added directly.
 */
#include "src/services/rewarded_video_maintainer.h"

#include <utility>

RewardedVideoMaintainer::RewardedVideoMaintainer(std::string state, Action finished, Action failedToLoad,
                                                 Action closed, Action serverResponse)
    : m_state(std::move(state)) {
    OnRewardedVideoFinished.Add(std::move(finished));
    OnRewardedVideoFailedToLoad.Add(std::move(failedToLoad));
    OnRewardedVideoClosed.Add(std::move(closed));
    OnWatchedRewardedVideoServerResponse.Add(std::move(serverResponse));
}
