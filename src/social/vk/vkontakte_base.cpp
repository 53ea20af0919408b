/*
 * Passes the calls of the VK layer on to the SDK wrapper and turns its answers into events or
 * callbacks. The token, the user id and the login state are read from the wrapper on each call,
 * with no copy kept here. Login and SendRequest fill a listener and hand it over; the outcome
 * comes back through the queue of CallbackProcessor. The editor variant answers Login at once from
 * its own flag.
 */
#include "src/social/vk/vkontakte_base.h"

#include <utility>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/render/texture_2d.h"
#include "platform/sdk/vk_wrapper.h"
#include "src/core/base64.h"
#include "src/social/callback_processor.h"
#include "src/social/vk/vk_listeners.h"
#include "src/social/vk/vk_scope.h"
#include "src/startup/localizer.h"

namespace Vkontakte {

bool VkontakteAndroid::IsAvailable() const { return sdk::VkWrapper::Current().Available(); }

std::string VkontakteAndroid::GetAccessToken() const { return sdk::VkWrapper::Current().getAccessToken(); }

std::string VkontakteAndroid::GetUid() const { return sdk::VkWrapper::Current().getUid(); }

void VkontakteAndroid::Login() {
    // Both handlers are set before the listener is moved into the call. They hold a bare this, so
    // the object has to outlive a pending login.
    auto listener = std::make_shared<VKListener>();
    listener->OnResult = [this] { CallbackProcessor::QueueCallback([this] { RaiseLoginSucceedEvent(); }); };
    listener->OnAccessDenied = [this] { CallbackProcessor::QueueCallback([this] { RaiseLoginFailEvent(); }); };
    sdk::VkWrapper::Current().login(std::move(listener), {Scope::NOTIFICATIONS, Scope::FRIENDS, Scope::PHOTOS, Scope::WALL,
                                                          Scope::GROUPS, Scope::OFFLINE});
}

void VkontakteAndroid::Logout() {
    sdk::VkWrapper::Current().logout();
    // No listener takes part, so the event is raised before Logout returns.
    RaiseLogoutSucceedEvent();
}

void VkontakteAndroid::Initialize(const std::string& appId) { sdk::VkWrapper::Current().initialize(appId); }

bool VkontakteAndroid::IsInitialized() const { return sdk::VkWrapper::Current().isInitialized(); }

bool VkontakteAndroid::IsLoggedIn() const { return sdk::VkWrapper::Current().isLoggedIn(); }

void VkontakteAndroid::ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& img,
                                       const std::string& attachmentText, const std::string& attachmentLink) {
    // The wrapper takes the picture and the photo id as separate arguments: this overload fills
    // the first and leaves the id empty, the other does the reverse.
    const std::string image = img ? Base64::Encode(img->EncodeToPNG()) : std::string();
    sdk::VkWrapper::Current().ShowShareDialog(text, image, {}, attachmentText, attachmentLink,
                                              std::make_shared<VKShareDialogListener>());
}

void VkontakteAndroid::ShowShareDialog(const std::string& text, const std::string& photoId,
                                       const std::string& attachmentText, const std::string& attachmentLink) {
    sdk::VkWrapper::Current().ShowShareDialog(text, {}, photoId, attachmentText, attachmentLink,
                                              std::make_shared<VKShareDialogListener>());
}

void VkontakteAndroid::SendRequest(const std::string& receiverId, Success successCallback, Failure errorCallback) {
    sdk::VkApiRequest request{"apps.sendRequest",
                              {{"user_id", receiverId}, {"text", Localizer::GetText("textVkInvitation")}, {"type", "invite"}}};
    auto listener = std::make_shared<VKRequestListener>();
    // The callbacks are captured by value because they can run after SendRequest has returned; an
    // empty one is skipped.
    listener->OnComplete = [successCallback] {
        CallbackProcessor::QueueCallback([successCallback] {
            engine::Debug::LogError("VKRequestListener.OnComplete called");
            if (successCallback) successCallback();
        });
    };
    listener->OnCancel = [errorCallback](std::int32_t code) {
        CallbackProcessor::QueueCallback([errorCallback, code] {
            engine::Debug::LogError("VKRequestListener.OnCancel called");
            if (errorCallback) errorCallback(code);
        });
    };
    sdk::VkWrapper::Current().executeRequestWithListener(std::move(request), std::move(listener));
}

void VkontakteEditor::Login() {
    // Set before the event, so that a handler asking IsLoggedIn gets true. The flag is static and
    // shared by all editor instances.
    loggedin = true;
    RaiseLoginSucceedEvent();
}

}  // namespace Vkontakte
