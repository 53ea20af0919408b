/*
 * Passes the outcome of a wrapper request to whichever callback the creator filled, skipping an
 * unset one. Failures share `OnCancel`, progress is only logged, and the response text is not
 * passed on.
 */
#include "src/social/vk/vk_listeners.h"

#include "platform/engine/debug.h"

namespace Vkontakte {

void VKRequestListener::onComplete(const std::string&) {
    engine::Debug::LogError("onComplete listener");
    if (OnComplete) OnComplete();
}

void VKRequestListener::onError(std::int32_t errorCode) {
    engine::Debug::LogError("onError listener");
    if (OnCancel) OnCancel(errorCode);
}

void VKRequestListener::attemptFailed(const std::string&, std::int32_t, std::int32_t) {
    engine::Debug::LogError("attemptFailed listener");
    if (OnCancel) OnCancel(0);
}

void VKRequestListener::onProgress(std::int64_t, std::int64_t, std::int64_t) {
    engine::Debug::LogError("OnProgress listener");
}

}  // namespace Vkontakte
