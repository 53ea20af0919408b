// `SocialPlatform`: the social network of a service, of a player's social identity and of an
// avatar.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class SocialPlatform : std::int32_t { Undefined = 0, Facebook = 1, Vkontakte = 2, Odnoklassniki = 3, Mail = 4 };
KR_ENUM_NAMES(SocialPlatform, Undefined, Facebook, Vkontakte, Odnoklassniki, Mail)
