// `RegistryRecord`: one cell of the avatars atlas: where it is, whose picture it holds or loads,
// the record handed out for it (the cell is in use while that lives) and the callbacks waiting for
// its download. Owned by the registry; main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "src/social/avatars/avatar_record.h"

namespace SocialNetworks::Avatars {

using AvatarCallback = std::function<void(bool success, std::shared_ptr<IAvatarRecord> record)>;

struct RegistryRecord {
    int index = 0;
    // "<x+1>_<y+1>", the sprite's name.
    std::string name;
    int x = 0;
    int y = 0;
    bool loaded = false;
    std::string uid;
    SocialPlatform platform = SocialPlatform::Undefined;
    std::weak_ptr<AvatarRecord> extRec;
    std::deque<AvatarCallback> subscribers;

    bool IsUsed() const { return !extRec.expired(); }
};

}  // namespace SocialNetworks::Avatars
