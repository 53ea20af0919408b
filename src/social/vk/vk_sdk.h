// `Vkontakte::VKSdk`: the facade of the VK layer: static operations over the one platform variant
// and the layer's four events. Made on first use; the variant is the device's, or the variant
// for runs without a device when the development setting `useEditorVariant` is on before the
// first use. Lives for the run; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/event.h"
#include "src/social/vk/vkontakte_base.h"

namespace Vkontakte {

class VKSdk {
public:
    static constexpr const char* APIVersion = "5.73";
    // Development setting: the variant without a device.
    inline static bool useEditorVariant = false;

    static void login() { Impl().Login(); }
    static void logout() { Impl().Logout(); }
    static bool isAvailable() { return Impl().IsAvailable(); }
    static bool isLoggedIn() { return Impl().IsLoggedIn(); }
    static bool isInitialized() { return Impl().IsInitialized(); }
    static void initialize(const std::string& appId) { Impl().Initialize(appId); }
    static std::string getAccessToken() { return Impl().GetAccessToken(); }
    static std::string getUserId() { return Impl().GetUid(); }
    static void ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& img,
                                const std::string& attachmentText, const std::string& attachmentLink) {
        Impl().ShowShareDialog(text, img, attachmentText, attachmentLink);
    }
    static void ShowShareDialog(const std::string& text, const std::string& photoId, const std::string& attachmentText,
                                const std::string& attachmentLink) {
        Impl().ShowShareDialog(text, photoId, attachmentText, attachmentLink);
    }
    static void SendRequest(const std::string& receiverId, VkontakteBase::Success successCallback,
                            VkontakteBase::Failure errorCallback) {
        Impl().SendRequest(receiverId, std::move(successCallback), std::move(errorCallback));
    }

    static engine::Event<>& InitializationFinished() { return Get().initializationFinished; }
    static engine::Event<>& LoginSucceed() { return Get().loginSucceed; }
    static engine::Event<>& LoginFail() { return Get().loginFail; }
    static engine::Event<>& LogoutSucceed() { return Get().logoutSucceed; }

private:
    VKSdk();
    static VKSdk& Get();
    static VkontakteBase& Impl() { return *Get().VkontakteImpl; }

    engine::Event<> initializationFinished;
    engine::Event<> loginSucceed;
    engine::Event<> loginFail;
    engine::Event<> logoutSucceed;
    std::unique_ptr<VkontakteBase> VkontakteImpl;
};

}  // namespace Vkontakte
