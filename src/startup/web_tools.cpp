/*
 * Passes each operation to the current hosting page, looked up anew on every call. Two functions
 * do more than forward: `LogToConsole` masks the text in two passes before the page sees it, and
 * `Jsonp` turns the page's callback into a routine that waits for the answer.
 */
#include "src/startup/web_tools.h"

#include <memory>
#include <optional>
#include <regex>
#include <utility>

#include "platform/engine/json.h"
#include "platform/sdk/web_page.h"
#include "src/core/log_mask.h"

namespace WebTools {

SocialPlatform GetPlatform() {
    const int platform = sdk::WebPage::Current().Platform();
    // The range is checked before the cast, with `Mail` as the upper bound: a platform added after
    // it would come back as `Undefined` until this bound moves.
    if (platform < 0 || platform > static_cast<int>(SocialPlatform::Mail)) return SocialPlatform::Undefined;
    return static_cast<SocialPlatform>(platform);
}

std::string GetUrlVars() { return sdk::WebPage::Current().Address(); }

void Call(const std::string& function, const std::string& argumentsJson) {
    sdk::WebPage::Current().Call(function, argumentsJson);
}

void LogToConsole(std::string_view text) {
    // Query pairs ("sig=...&") and JSON members ("auth_key":"...") of secret names are masked.
    static const std::regex pair(R"(([A-Za-z_]+)=([^&\s"]*))");
    std::string masked;
    std::size_t done = 0;
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), pair), end; it != end; ++it) {
        const std::cmatch& found = *it;
        const auto at = static_cast<std::size_t>(found.position(0));
        // Copies the text between matches unchanged. For "a=1&sig=xy" the first match ends at 3
        // and the second starts at 4, so "&" is copied here before "sig=" and its mask.
        masked.append(text.substr(done, at - done));
        masked += found[1].str() + "=" + (LogMask::IsSecret(found[1].str()) ? std::string(LogMask::kMask) : found[2].str());
        done = at + static_cast<std::size_t>(found.length(0));
    }
    masked.append(text.substr(done));
    sdk::WebPage::Current().LogToConsole(LogMask::JsonText(masked));
}

engine::Routine Jsonp(std::string url, std::map<std::string, std::string> data, std::function<void(const std::string&)> onload,
                      std::string callbackName) {
    // Shared with the callback, so an answer that arrives after this routine was stopped still has
    // a valid place to be written.
    const auto answer = std::make_shared<std::optional<std::string>>();
    sdk::WebPage& page = sdk::WebPage::Current();
    page.Jsonp(url, Json(data).dump(), callbackName, [answer](std::string text) { *answer = std::move(text); });
    co_yield engine::NextFrame{};
    if (page.Platform() == 0) co_return;
    // The wait reads the answer through the frame's own pointer: a copy held by the wait's
    // temporary would go with the temporary.
    const std::optional<std::string>* arrived = answer.get();
    co_yield engine::WaitUntil{[arrived] { return arrived->has_value(); }};
    const std::string text = **answer;
    if (onload) onload(text);
}

void HideEngine() { sdk::WebPage::Current().HideEngine(); }
void ShowEngine() { sdk::WebPage::Current().ShowEngine(); }
void OpenURL(const std::string& url) { sdk::WebPage::Current().OpenURL(url); }
void ReloadPage() { sdk::WebPage::Current().ReloadPage(); }
void SyncFS() { sdk::WebPage::Current().SyncFS(); }

}  // namespace WebTools
