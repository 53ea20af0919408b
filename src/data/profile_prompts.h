// `ProfilePrompts`: what the profile's prompts ask of the services above the game data: how many
// social services this platform offers, and whether the advertising service of a name has a
// rewarded video ready. Installed through `UpwardLink` by those services; the defaults stand for
// a build without social or advertising services. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

class ProfilePrompts {
public:
    virtual ~ProfilePrompts() = default;

    // SocialSettings.AvailableSocialServices, counted.
    virtual std::int32_t AvailableSocialServices() const { return 0; }
    // ThirdPartyAdsManager.GetServiceWithName(name) exists and has rewarded videos.
    virtual bool HasRewardedVideos(std::string_view adsServiceName) const {
        (void)adsServiceName;
        return false;
    }
};
