// Posts a text with a picture of the whole screen to the wall of the current social service, one
// that does nothing while nobody is logged in. Callers wait for the end of the frame first, so the
// picture shows the finished frame. Main thread only.
#pragma once

#include <string>

#include "src/data/social_platform.h"

// The platform of the service the post went to.
SocialPlatform PostWithScreenshot(const std::string& text);
