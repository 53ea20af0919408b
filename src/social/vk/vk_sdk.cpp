/*
 * Creates the one facade and its variant, and repeats the variant's events as its own.
 */
#include "src/social/vk/vk_sdk.h"

namespace Vkontakte {

VKSdk& VKSdk::Get() {
    static VKSdk instance;
    return instance;
}

VKSdk::VKSdk() {
    if (useEditorVariant) {
        VkontakteImpl = std::make_unique<VkontakteEditor>();
    } else {
        VkontakteImpl = std::make_unique<VkontakteAndroid>();
    }
    // Capturing `this` is sound because the only instance is the static in `Get`, which is never
    // moved.
    VkontakteImpl->InitializationFinished.Add([this] { initializationFinished.Invoke(); });
    VkontakteImpl->LoginSucceed.Add([this] { loginSucceed.Invoke(); });
    VkontakteImpl->LogoutSucceed.Add([this] { logoutSucceed.Invoke(); });
    VkontakteImpl->LoginFail.Add([this] { loginFail.Invoke(); });
}

}  // namespace Vkontakte
