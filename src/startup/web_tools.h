// `WebTools`: the page operations the browser-page services call, over the hosting page of the
// SDK stand-in; with no page (the phone platform) each is empty. Console lines pass through the
// log mask first, so no login signature or token reaches the page's console. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/routine.h"
#include "src/data/social_platform.h"

namespace WebTools {

SocialPlatform GetPlatform();
// The hosting page's address with its query; empty without a page.
std::string GetUrlVars();
// Calls a function of the page's script with a JSON text.
void Call(const std::string& function, const std::string& argumentsJson);
void LogToConsole(std::string_view text);
// A script-tag request through the page: `onload` gets the answer text. Without a page it waits
// one frame and ends without calling `onload`.
engine::Routine Jsonp(std::string url, std::map<std::string, std::string> data, std::function<void(const std::string&)> onload,
                      std::string callbackName);
// Hide and show the game in the page.
void HideEngine();
void ShowEngine();
void OpenURL(const std::string& url);
void ReloadPage();
// Flushes the page's stored files, after the stored preferences changed.
void SyncFS();

}  // namespace WebTools
