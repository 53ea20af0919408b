// `Vkontakte::VkontakteBase` and its variants: the platform side of the VK layer. The device
// variant `VkontakteAndroid` drives the VK wrapper of the SDK stand-in; `VkontakteEditor` serves
// runs without a device. The variants raise their events on the main thread only. Owned by
// `VKSdk` for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/event.h"

namespace engine {
class Texture2D;
}

namespace Vkontakte {

class VkontakteBase {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(std::int32_t)>;

    virtual ~VkontakteBase() = default;

    engine::Event<> InitializationFinished;
    engine::Event<> LoginSucceed;
    engine::Event<> LoginFail;
    engine::Event<> LogoutSucceed;

    void RaiseInitializationFinishedEvent() { InitializationFinished.Invoke(); }
    void RaiseLoginSucceedEvent() { LoginSucceed.Invoke(); }
    void RaiseLoginFailEvent() { LoginFail.Invoke(); }
    void RaiseLogoutSucceedEvent() { LogoutSucceed.Invoke(); }

    // False when the platform side is not there at all.
    virtual bool IsAvailable() const { return true; }
    virtual std::string GetAccessToken() const = 0;
    virtual std::string GetUid() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& img,
                                 const std::string& attachmentText, const std::string& attachmentLink) = 0;
    virtual void ShowShareDialog(const std::string& text, const std::string& photoId, const std::string& attachmentText,
                                 const std::string& attachmentLink) = 0;
    virtual void SendRequest(const std::string& receiverId, Success successCallback, Failure errorCallback) = 0;
};

class VkontakteAndroid : public VkontakteBase {
public:
    bool IsAvailable() const override;
    std::string GetAccessToken() const override;
    std::string GetUid() const override;
    // Asks for "notifications", "friends", "photos", "wall", "groups", "offline".
    void Login() override;
    void Logout() override;
    void Initialize(const std::string& appId) override;
    bool IsInitialized() const override;
    bool IsLoggedIn() const override;
    // The image goes as PNG in Base64 text; none gives empty text.
    void ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& img,
                         const std::string& attachmentText, const std::string& attachmentLink) override;
    void ShowShareDialog(const std::string& text, const std::string& photoId, const std::string& attachmentText,
                         const std::string& attachmentLink) override;
    // An application invitation ("apps.sendRequest"); the outcome runs on the main thread.
    void SendRequest(const std::string& receiverId, Success successCallback, Failure errorCallback) override;
};

// Logs in at once and shares nothing; for development runs without a device.
class VkontakteEditor : public VkontakteBase {
public:
    std::string GetAccessToken() const override { return {}; }
    std::string GetUid() const override { return {}; }
    void Login() override;
    void Logout() override { loggedin = false; }
    void Initialize(const std::string&) override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedin; }
    void ShowShareDialog(const std::string&, const std::shared_ptr<engine::Texture2D>&, const std::string&,
                         const std::string&) override {}
    void ShowShareDialog(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void SendRequest(const std::string&, Success, Failure) override {}

private:
    inline static bool initialized = false;
    inline static bool loggedin = false;
};

}  // namespace Vkontakte
