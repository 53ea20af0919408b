/*
 * Connects one rewarded-video request to the ads network that plays it. `ShowRewardedVideo` moves
 * the five notice handlers from the previous network to the chosen one, stores the request and
 * starts the video. Each notice is then forwarded to whichever request is current at that moment.
 * The server's acknowledgement comes separately through the `Dispatcher`, and is matched by state
 * tag because it can arrive after another request has become current.
 */
#include "src/services/rewarded_video_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/services/third_party_ads_manager.h"

KR_COMPONENT(RewardedVideoController);

void RewardedVideoController::Awake() { s_instance = this; }

void RewardedVideoController::Start() {
    Dispatcher::Subscribe(EventId::WatchedRewardedVideoServerResponse,
                          {this, &RewardedVideoController::OnServerResponse}, Dispatcher::NORMAL_PRIORITY);
}

// Both sets of handlers point at this object, so the network's and the dispatcher's are removed
// before it goes away.
void RewardedVideoController::OnDestroy() {
    Unsubscribe();
    Dispatcher::Unsubscribe(EventId::WatchedRewardedVideoServerResponse,
                            {this, &RewardedVideoController::OnServerResponse});
    if (s_instance == this) s_instance = nullptr;
}

void RewardedVideoController::ShowRewardedVideo(std::shared_ptr<RewardedVideoMaintainer> maintainer) {
    // Must run before `m_service` is reassigned: it detaches from the network stored by the
    // previous call. Otherwise handlers would stay on the old network, or be added twice when the
    // same one is chosen again.
    Unsubscribe();
    ThirdPartyAdsService* service = ThirdPartyAdsManager::GetServiceWithName(ProfileInfo::adsPlatform);
    m_service = service;
    if (service == nullptr || !service->HasRewardedVideos()) return;
    // Handlers and request are in place before the video starts, so a notice raised from inside
    // `ShowRewardedVideo` already reaches the new request.
    Subscribe(*service);
    m_currentMaintainer = std::move(maintainer);
    service->ShowRewardedVideo();
}

void RewardedVideoController::Subscribe(ThirdPartyAdsService& service) {
    service.OnRewardedVideoLoaded.Add({this, &RewardedVideoController::OnLoaded});
    service.OnRewardedVideoClosed.Add({this, &RewardedVideoController::OnClosed});
    service.OnRewardedVideoShown.Add({this, &RewardedVideoController::OnShown});
    service.OnRewardedVideoFinished.Add({this, &RewardedVideoController::OnFinished});
    service.OnRewardedVideoFailedToLoad.Add({this, &RewardedVideoController::OnFailedToLoad});
}

void RewardedVideoController::Unsubscribe() {
    // Null before the first video or once the network's object is gone; there is nothing to detach
    // from then.
    ThirdPartyAdsService* service = m_service.Get();
    if (service == nullptr) return;
    service->OnRewardedVideoLoaded.Remove({this, &RewardedVideoController::OnLoaded});
    service->OnRewardedVideoClosed.Remove({this, &RewardedVideoController::OnClosed});
    service->OnRewardedVideoShown.Remove({this, &RewardedVideoController::OnShown});
    service->OnRewardedVideoFinished.Remove({this, &RewardedVideoController::OnFinished});
    service->OnRewardedVideoFailedToLoad.Remove({this, &RewardedVideoController::OnFailedToLoad});
}

void RewardedVideoController::OnLoaded() {
    // The local shared pointer keeps the request alive while its handlers run, even if one of them
    // replaces the current request. The other notice handlers do the same.
    if (auto maintainer = m_currentMaintainer) maintainer->RewardedVideoLoaded();
}

void RewardedVideoController::OnFailedToLoad() {
    if (auto maintainer = m_currentMaintainer) maintainer->RewardedVideoFailedToLoad();
}

void RewardedVideoController::OnShown() {
    if (auto maintainer = m_currentMaintainer) maintainer->RewardedVideoShown();
}

void RewardedVideoController::OnFinished() {
    if (auto maintainer = m_currentMaintainer) maintainer->RewardedVideoFinished();
}

void RewardedVideoController::OnClosed() {
    if (auto maintainer = m_currentMaintainer) maintainer->RewardedVideoClosed();
}

void RewardedVideoController::OnServerResponse(EventId, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    // The tag stays null when the event has no info, has another payload type or carries no items.
    const net::Value* tag = payload != nullptr && !payload->objects.empty() ? &payload->objects[0] : nullptr;
    if (tag == nullptr || tag->Get<std::string>() == nullptr) {
        engine::Debug::LogError("RewardedVideoController: an acknowledgement without a state tag is ignored");
        return;
    }
    auto maintainer = m_currentMaintainer;
    // If the current state is "chest", an acknowledgement tagged "chest" is delivered, while one
    // tagged "shop" is dropped without a log line.
    if (maintainer && *tag->Get<std::string>() == maintainer->State()) maintainer->RewardedVideoServerResponse();
}
