// The enumerations the social services share: how an initialisation ended and which family of
// network logos a picture takes. Plain enumerations.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class SocialInitializationState : std::int32_t { Success = 0, Error = 1 };
KR_ENUM_NAMES(SocialInitializationState, Success, Error)

enum class SocialNetworkIconType : std::int32_t { socialButton = 0, linkPanel = 1 };
KR_ENUM_NAMES(SocialNetworkIconType, socialButton, linkPanel)
