/*
 * Builds the form post of a call and runs it as a routine, which ends at the first attempt without
 * a transport error.
 */
#include "src/social/vk/vk_request.h"

#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "platform/web/web_request.h"
#include "platform/web/www_form.h"
#include "src/social/vk/vk_sdk.h"

namespace Vkontakte {

std::shared_ptr<web::WebRequest> VkRequest::CreateWWW() const {
    web::WWWForm form;
    if (methodParameters) {
        for (const auto& [key, value] : *methodParameters) {
            if (!key.empty() && value) form.AddField(key, *value);
        }
    }
    form.AddField("access_token", VKSdk::getAccessToken());
    form.AddField("v", VKSdk::APIVersion);
    return web::WebRequest::Post(apiEndpoint + "/method/" + methodName, form);
}

engine::Routine VkRequest::Start(std::function<void(const std::string&)> onComplete) const {
    return Run(*this, std::move(onComplete));
}

// Takes the request by value: the routine keeps its own copy, so callers may start it from a
// temporary.
engine::Routine VkRequest::Run(VkRequest request, std::function<void(const std::string&)> onComplete) {
    if (!apiEndpoint.starts_with("https://")) {
        engine::Debug::LogError("VkRequest error: no https API endpoint, nothing is sent");
        co_return;
    }
    for (int attempt = 1;; ++attempt) {
        // Built anew for each attempt, so a retry reads the access token again.
        const std::shared_ptr<web::WebRequest> www = request.CreateWWW();
        www->Send();
        co_yield www;
        // Only transport errors are retried; an error described in the answer's text reaches
        // `onComplete`.
        if (www->error().empty()) {
            if (onComplete) onComplete(www->text());
            co_return;
        }
        engine::Debug::LogError("VkRequest error: " + www->error());
        co_yield engine::WaitSeconds{1.0f};
        // Checked after the wait, so the fifth failure also ends a second later.
        if (attempt >= retriesCount) co_return;
    }
}

}  // namespace Vkontakte
