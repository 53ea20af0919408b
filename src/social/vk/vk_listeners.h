// The proxies handed to the VK wrapper for answers that come later: the login listener, the
// request listener and the share listener. Each forwards the wrapper's calls to the callbacks its
// creator filled, on the wrapper's own thread; the callbacks hand game work to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdk/vk_wrapper.h"

namespace Vkontakte {

class VKListener : public sdk::VkLoginListener {
public:
    using OnResultDelegate = std::function<void()>;
    using OnAccessDeniedDelegate = std::function<void()>;

    OnResultDelegate OnResult;
    OnAccessDeniedDelegate OnAccessDenied;

    void onReceiveNewToken(const std::string&) override {
        if (OnResult) OnResult();
    }
    void onAccessDenied(const std::string&) override {
        if (OnAccessDenied) OnAccessDenied();
    }
    // Captcha errors, expiries and renewals are left to the wrapper.
    void onCaptchaError(const std::string&) override {}
    void onTokenExpired(const std::string&) override {}
    void onAcceptUserToken(const std::string&) override {}
    void onRenewAccessToken(const std::string&) override {}
};

class VKRequestListener : public sdk::VkRequestListener {
public:
    std::function<void()> OnComplete;
    std::function<void(std::int32_t)> OnCancel;

    void onComplete(const std::string& response) override;
    void onError(std::int32_t errorCode) override;
    // A failed attempt cancels with 0, whatever its numbers.
    void attemptFailed(const std::string& request, std::int32_t attemptNumber, std::int32_t totalAttempts) override;
    void onProgress(std::int64_t progressType, std::int64_t bytesLoaded, std::int64_t bytesTotal) override;
};

class VKShareDialogListener : public sdk::VkShareListener {
public:
    std::function<void(std::int32_t)> OnComplete;
    std::function<void()> OnCancel;

    void onVkShareComplete(std::int32_t postId) override {
        if (OnComplete) OnComplete(postId);
    }
    void onVkShareCancel() override {
        if (OnCancel) OnCancel();
    }
};

}  // namespace Vkontakte
