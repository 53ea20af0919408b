// `OwnSocialAccount`: the logged-in social service's platform and user id, which the own vehicle's
// battle record carries. The social services live above the battle, so they are reached through
// `UpwardLink`, installed by `LinksInstaller`; the default names no service. Main thread only.
#pragma once

#include <string>

#include "src/data/social_platform.h"

class OwnSocialAccount {
public:
    virtual ~OwnSocialAccount() = default;
    virtual SocialPlatform Platform() const { return SocialPlatform::Undefined; }
    virtual std::string Uid() const { return {}; }
};
