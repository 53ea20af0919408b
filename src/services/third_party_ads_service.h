// `ThirdPartyAdsService`: one advertising network as the ads manager and the rewarded videos see
// it: its section key in the server's ads options, the platforms it runs on, its settings, the
// interstitial's closing action and the five rewarded-video notices. The base stands for a network
// that is not there (it never initialises and has no videos); the network classes derive from it.
// A component of the ads manager's object; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/json_fwd.h"
#include "src/core/enum_names.h"

enum class AdsShowingMode : std::int32_t { Nowhere = 0, BeforeBattle = 1, AfterBattle = 2, OnQuit = 4, Everywhere = 7 };
KR_ENUM_NAMES(AdsShowingMode, Nowhere, BeforeBattle, AfterBattle, OnQuit, Everywhere)

class ThirdPartyAdsService : public engine::Behaviour {
public:
    using ClosingAction = std::function<void(bool shown)>;

    struct AdsSettings {
        std::int32_t Priority = 10;
        AdsShowingMode ShowingMode = AdsShowingMode::Nowhere;

        // "beforeBattle", "afterBattle" and "onQuit" set their places when true; "priority" (10
        // when missing). A value that is neither bool nor number counts as false, logged.
        static AdsSettings Parse(const Json& settings);
    };

    engine::Event<> OnRewardedVideoLoaded;
    engine::Event<> OnRewardedVideoFailedToLoad;
    engine::Event<> OnRewardedVideoShown;
    engine::Event<> OnRewardedVideoFinished;
    engine::Event<> OnRewardedVideoClosed;

    // Stored: the name of this network's section under "AdsServices" and where it may run.
    std::string parsingKey;
    std::vector<engine::RuntimePlatform> supportedPlatforms;

    // The server's settings; priority 10 and `Nowhere` until some arrive.
    virtual const AdsSettings& Settings();
    virtual bool IsSupportedOnCurrentPlatform() const;
    virtual bool HasRewardedVideos() const { return false; }
    // True when the network can work; the manager drops a service that answers false.
    virtual bool Initialize() { return false; }
    virtual void Terminate() {}
    // Ends by running the closing action: true when an advertisement was shown.
    virtual void ShowInterstitial() { ClosingCallback()(false); }
    virtual void ShowRewardedVideo() {}
    virtual void Setup(const AdsSettings& settings) { m_settings = settings; }

    void RaiseOnRewardedVideoLoaded() { OnRewardedVideoLoaded.Invoke(); }
    void RaiseOnRewardedVideoFailedToLoad() { OnRewardedVideoFailedToLoad.Invoke(); }
    void RaiseOnRewardedVideoShown() { OnRewardedVideoShown.Invoke(); }
    void RaiseOnRewardedVideoFinished() { OnRewardedVideoFinished.Invoke(); }
    void RaiseOnRewardedVideoClosed() { OnRewardedVideoClosed.Invoke(); }

    std::string_view ParsingKey() const { return parsingKey; }
    // The current interstitial's closing action; once it has run, an action that does nothing, so
    // a second report of the network reaches nobody.
    ClosingAction ClosingCallback();
    void SetClosingCallback(ClosingAction action);

protected:
    // Whether a showing has handed this network a closing action at all.
    bool HasClosingCallback() const { return static_cast<bool>(m_closingCallback); }

private:
    std::optional<AdsSettings> m_settings;
    ClosingAction m_closingCallback;
    bool m_closingCallbackUsed = false;
};
