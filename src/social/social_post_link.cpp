/*
 * Passes the text and picture to the current service; without a hub, nothing is posted.
 */
#include "src/social/social_post_link.h"

#include <utility>

#include "src/social/social_settings.h"

void SocialPostLink::Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) {
    if (SocialSettings* hub = SocialSettings::Instance()) hub->GetSocialService().Post(text, std::move(picture));
}
