/*
 * Takes the request's login parameters from the current service; empty while logged out.
 */
#include "src/social/social_login_link.h"

#include "src/social/social_settings.h"

std::vector<std::pair<std::string, std::string>> SocialLoginLink::AuthParams() const {
    return SocialSettings::GetSocialService().GetAuthParams();
}
