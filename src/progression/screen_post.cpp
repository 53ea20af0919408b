/*
 * Hands the text and a texture of the screen's size to the current social service.
 */
#include "src/progression/screen_post.h"

#include <memory>

#include "platform/engine/screen.h"
#include "platform/render/texture_2d.h"
#include "src/social/social_settings.h"

SocialPlatform PostWithScreenshot(const std::string& text) {
    auto screenshot = std::make_shared<engine::Texture2D>();
    screenshot->width = engine::Screen::width();
    screenshot->height = engine::Screen::height();
    // One reference serves both calls, so the platform returned is that of the service that took
    // the post.
    ISocialService& service = SocialSettings::GetSocialService();
    service.Post(text, std::move(screenshot));
    return service.Platform();
}
