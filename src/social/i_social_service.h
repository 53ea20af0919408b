// `ISocialService`: one social-network service as the hub holds it: whether its user is logged in,
// its network and the user's id there, and its wall post. Implemented by each network's service;
// main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/data/social_platform.h"

namespace engine {
class Texture2D;
}

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual SocialPlatform Platform() const = 0;
    virtual std::string Uid() const = 0;
    // Posts a text with a picture to the user's wall; a network without posts ignores it.
    virtual void Post(const std::string& /*text*/, std::shared_ptr<engine::Texture2D> /*picture*/) {}
};
