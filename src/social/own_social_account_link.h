// `OwnSocialAccountLink`: the social hub's side of `OwnSocialAccount`: the current service's
// platform and user id at the moment they are asked for. Installed by `LinksInstaller`;
// stateless; main thread only.
#pragma once

#include "src/battle/own_social_account.h"

class OwnSocialAccountLink : public OwnSocialAccount {
public:
    SocialPlatform Platform() const override;
    std::string Uid() const override;
};
