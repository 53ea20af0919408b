/*
 * Packs a screen's plain callbacks into a maintainer object and hands it to the rewarded-video
 * controller, which then shares its ownership.
 */
#include "src/installers/rewarded_video_request.h"

#include <memory>

#include "src/services/rewarded_video_controller.h"
#include "src/services/rewarded_video_maintainer.h"

namespace {

RewardedVideoMaintainer::Action ActionOf(std::function<void()> handler) {
    // An empty function becomes an empty action. Wrapping it instead would give an action that
    // looks set but throws when called.
    if (!handler) return {};
    return RewardedVideoMaintainer::Action(std::move(handler));
}

}  // namespace

void ShowRewardedVideoRequest(std::string stateTag, std::function<void()> finished, std::function<void()> closed,
                              std::function<void()> serverResponse, std::function<void()> shown) {
    RewardedVideoController* controller = RewardedVideoController::Instance();
    // Leaving here drops the handlers without running any, `closed` included, so a caller must not
    // wait for one.
    if (controller == nullptr) return;
    // The action between `finished` and `closed` is left empty: these requests have no reaction
    // for it.
    auto maintainer = std::make_shared<RewardedVideoMaintainer>(std::move(stateTag), ActionOf(std::move(finished)),
                                                                RewardedVideoMaintainer::Action{}, ActionOf(std::move(closed)),
                                                                ActionOf(std::move(serverResponse)));
    // Added before the controller gets the request, so the handler is in place when the video
    // starts.
    if (shown) maintainer->OnRewardedVideoShown.Add(ActionOf(std::move(shown)));
    controller->ShowRewardedVideo(std::move(maintainer));
}
