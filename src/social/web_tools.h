// `WebTools`: the page operations the browser-page services call, over the hosting page of the
// SDK stand-in; with no page (the phone platform) each is empty. Console lines pass through the
// log mask first, so no login signature or token reaches the page's console. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "src/data/social_platform.h"

namespace WebTools {

SocialPlatform GetPlatform();
// The hosting page's address with its query; empty without a page.
std::string GetUrlVars();
// Calls a function of the page's script with a JSON text.
void Call(const std::string& function, const std::string& argumentsJson);
void LogToConsole(std::string_view text);

}  // namespace WebTools
