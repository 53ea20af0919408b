// `ISocialService`: one social-network service as the hub holds it: whether its user is logged in,
// its network and the user's id there. Implemented by each network's service; main thread only.
#pragma once

#include <string>

#include "src/data/social_platform.h"

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual SocialPlatform Platform() const = 0;
    virtual std::string Uid() const = 0;
};
