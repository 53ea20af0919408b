#include "src/installers/pages_services_link.h"

#include <memory>

#include "src/services/rewarded_video_controller.h"
#include "src/services/rewarded_video_maintainer.h"

namespace {

RewardedVideoMaintainer::Action ActionOf(std::function<void()> handler) {
    if (!handler) return {};
    return RewardedVideoMaintainer::Action(std::move(handler));
}

}  // namespace

void PagesServicesLink::ShowRewardedVideo(RewardedVideo video) {
    RewardedVideoController* controller = RewardedVideoController::Instance();
    if (controller == nullptr) return;
    controller->ShowRewardedVideo(std::make_shared<RewardedVideoMaintainer>(
        video.stateTag, ActionOf(std::move(video.finished)), RewardedVideoMaintainer::Action{},
        ActionOf(std::move(video.closed)), ActionOf(std::move(video.serverResponse))));
}
