// `Vkontakte::VkUser`: one VK user as the VK service keeps it: the id as decimal text, the names
// and the address of the 50-pixel photo. A plain value.
#pragma once

#include <string>

namespace Vkontakte {

struct VkUser {
    std::string Id;
    std::string FirstName;
    std::string LastName;
    std::string AvatarUrl;
};

}  // namespace Vkontakte
