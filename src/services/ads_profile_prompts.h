// `AdsProfilePrompts`: answers the profile's question whether the advertising network of a name
// has a rewarded video ready, through the ads manager; the social count keeps its default.
// Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/profile_prompts.h"

class AdsProfilePrompts : public ProfilePrompts {
public:
    bool HasRewardedVideos(std::string_view adsServiceName) const override;
};
