// `ProfilePromptsLink`: the profile's prompts: the social hub counts its services, and the ads
// manager tells whether a network has a rewarded video ready. Installed by `LinksInstaller`;
// stateless; main thread only.
#pragma once

#include "src/services/ads_profile_prompts.h"

class ProfilePromptsLink : public AdsProfilePrompts {
public:
    std::int32_t AvailableSocialServices() const override;
};
