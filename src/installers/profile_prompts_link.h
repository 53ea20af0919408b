// `ProfilePromptsLink`: the profile's prompts as far as this build answers them: the social hub
// counts its services; rewarded videos keep the default. Installed by `LinksInstaller`;
// stateless; main thread only.
#pragma once

#include "src/data/profile_prompts.h"

class ProfilePromptsLink : public ProfilePrompts {
public:
    std::int32_t AvailableSocialServices() const override;
};
