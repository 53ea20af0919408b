// `GamePromo`: one title of the more-games page: its picture, name, store listings and web pages.
// Read from a row of the client's built-in table; a plain value.
#pragma once

#include <map>
#include <string>

#include "platform/engine/json_fwd.h"
#include "src/data/game.h"
#include "src/data/social_platform.h"

class GamePromo {
public:
    // An id that is no title counts as `Undefined`, logged.
    static GamePromo fromDictionary(const Json& row);

    Game GameId = Game::Undefined;
    std::string Texture;
    std::string GoogleBundleId;
    std::string AmazonBundleId;
    std::string Name;
    std::string WsaPdpId;
    std::string IosId;
    std::string IosScheme;
    std::string MacId;
    std::map<SocialPlatform, std::string> webUrls;
};
