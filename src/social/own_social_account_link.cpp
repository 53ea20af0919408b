/*
 * Answers the battle's questions about the user's account from the hub, asking afresh on each
 * call.
 */
#include "src/social/own_social_account_link.h"

#include "src/social/social_settings.h"

SocialPlatform OwnSocialAccountLink::Platform() const { return SocialSettings::Platform(); }

std::string OwnSocialAccountLink::Uid() const { return SocialSettings::GetSocialService().Uid(); }
