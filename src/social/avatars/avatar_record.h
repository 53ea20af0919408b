// `IAvatarRecord`: what a holder of a picture gets from the avatars registry, the cell's sprite and
// whose picture it is; `AvatarRecord` the registry's settable form. A holder keeps the record
// alive, and with it the cell; the registry only watches it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/sprite_collection.h"
#include "src/data/social_platform.h"

namespace SocialNetworks::Avatars {

class IAvatarRecord {
public:
    virtual ~IAvatarRecord() = default;
    virtual const std::shared_ptr<ui::SpriteCollection>& Collection() const = 0;
    virtual int Index() const = 0;
    virtual const std::string& Uid() const = 0;
    virtual SocialPlatform Platform() const = 0;
};

class AvatarRecord : public IAvatarRecord {
public:
    const std::shared_ptr<ui::SpriteCollection>& Collection() const override { return collection; }
    int Index() const override { return index; }
    const std::string& Uid() const override { return uid; }
    SocialPlatform Platform() const override { return platform; }

    std::shared_ptr<ui::SpriteCollection> collection;
    int index = 0;
    std::string uid;
    SocialPlatform platform = SocialPlatform::Undefined;
};

}  // namespace SocialNetworks::Avatars
