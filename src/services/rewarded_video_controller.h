// `RewardedVideoController`: plays one rewarded video for a screen's request through the ads
// network the profile names, passes the network's five notices to the current request, and the
// game server's acknowledgement (`WatchedRewardedVideoServerResponse`, item 0 the tag) to it when
// the tag is the current request's. A component of the hangar, one at a time; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/services/rewarded_video_maintainer.h"
#include "src/services/third_party_ads_service.h"

class EventInfo;

class RewardedVideoController : public engine::Behaviour {
public:
    // Set when the controller is made, null once it is destroyed.
    static RewardedVideoController* Instance() { return s_instance; }

    // Plays a video when the profile's network has one; otherwise nothing happens and the
    // request hears nothing (the screens offer the video only when there is one).
    void ShowRewardedVideo(std::shared_ptr<RewardedVideoMaintainer> maintainer);

    // The request being served; it stays after its video.
    const std::shared_ptr<RewardedVideoMaintainer>& CurrentMaintainer() const { return m_currentMaintainer; }
    void SetCurrentMaintainer(std::shared_ptr<RewardedVideoMaintainer> maintainer) {
        m_currentMaintainer = std::move(maintainer);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(ThirdPartyAdsService& service);
    void Unsubscribe();
    void OnLoaded();
    void OnFailedToLoad();
    void OnShown();
    void OnFinished();
    void OnClosed();
    void OnServerResponse(EventId id, EventInfo* info);

    std::shared_ptr<RewardedVideoMaintainer> m_currentMaintainer;
    engine::Ref<ThirdPartyAdsService> m_service;

    inline static RewardedVideoController* s_instance = nullptr;
};
