/*
 * Gives the number of available social services as a 32-bit count.
 */
#include "src/installers/profile_prompts_link.h"

#include "src/social/social_settings.h"

std::int32_t ProfilePromptsLink::AvailableSocialServices() const {
    return static_cast<std::int32_t>(SocialSettings::AvailableSocialServices().size());
}
