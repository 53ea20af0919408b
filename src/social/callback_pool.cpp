/*
 * Matches JSON answers to the callbacks waiting for them by a numeric id, and reuses the callback
 * objects. `callbackDict` knows the callbacks created since the last initialization, idle or
 * handed out, while `callbackQueue` holds the idle ones. `getCallback` takes one out and
 * `callbackHandler` runs its action when the answer arrives. A disposable callback then goes back
 * to the queue; a permanent one stays out for further answers.
 */
#include "src/social/callback_pool.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

KR_COMPONENT(CallbackPool, KR_FIELD(initializeAtStart), KR_FIELD(initPoolSize),
             KR_FIELD(warningOnCallbackExceedLimit), KR_FIELD(callbackLimit));

namespace {

// An integer member of a JSON object, else none.
std::optional<std::int64_t> IntegerMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    // Only a JSON integer counts: 7 is accepted, while "7" and 7.0 are treated as missing.
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

}  // namespace

// The id is left alone, so the entry in `callbackDict` stays right when the object is reused.
void Callback::reset() {
    type = CallbackType::UNKNOWN;
    action = nullptr;
    mailruEventId = UNSET_HTML_EVENT_ID;
}

void CallbackPool::Start() {
    if (initializeAtStart) initCallbackQueue();
}

void CallbackPool::initCallbackQueue() {
    // A size below 1 is refused before anything is cleared, so an existing pool stays as it was.
    if (initPoolSize < 1) {
        engine::Debug::LogError("pool size must be greater than 0");
        return;
    }
    // Starting again forgets callbacks already handed out; their answers are then reported as
    // naming no callback.
    callbackDict.clear();
    callbackQueue.clear();
    disposableCallbacks.clear();
    permanentCallback.clear();
    currentPoolSize = 0;
    for (std::int32_t i = 0; i < initPoolSize; ++i) callbackQueue.push_back(createNewCallback());
}

std::shared_ptr<Callback> CallbackPool::createNewCallback() {
    ++currentPoolSize;
    // The count includes the callback being made: with a limit of 10 the tenth warns, and so does
    // each one after it. It is only a warning, and the callback is still created.
    if (warningOnCallbackExceedLimit && currentPoolSize >= callbackLimit) {
        engine::Debug::LogWarning(fmt::format(
            "total amount of callback is {0}\n probably you forget to destroy some permanent callback \n if you want to "
            "increase amount of callback limit change [callbackLimit] in  CallbackPool \n If you want to disable this "
            "check, please make  [warningOnCallbackExceedLimit] = false",
            currentPoolSize));
    }
    auto callback = std::make_shared<Callback>();
    callbackDict[callback->id()] = callback;
    return callback;
}

std::shared_ptr<Callback> CallbackPool::getCallback(CallbackType type) {
    std::shared_ptr<Callback> callback;
    if (callbackQueue.empty()) {
        callback = createNewCallback();
    } else {
        // Taken from the front while returned ones join the back, so the callback idle longest is
        // reused first. An empty queue makes the pool grow instead.
        callback = callbackQueue.front();
        callbackQueue.pop_front();
        callback->reset();
    }
    callback->type = type;
    if (type == CallbackType::PERMANENT) {
        permanentCallback.push_back(callback);
    } else if (type == CallbackType::DISPOSABLE) {
        disposableCallbacks.push_back(callback);
    } else {
        engine::Debug::LogError("Wrong callbackType" + EnumNames::Name(type));
    }
    return callback;
}

std::shared_ptr<Callback> CallbackPool::Find(std::int64_t id) const {
    const auto found = callbackDict.find(id);
    return found != callbackDict.end() ? found->second : nullptr;
}

void CallbackPool::callbackHandler(std::string_view resultString) {
    const Json result = Json::parse(resultString, nullptr, false);
    const std::optional<std::int64_t> id = result.is_object() ? IntegerMember(result, "id") : std::nullopt;
    // This shared pointer keeps the callback alive during its action, even if the action rebuilds
    // the pool.
    const std::shared_ptr<Callback> callback = id ? Find(*id) : nullptr;
    if (callback == nullptr) {
        engine::Debug::LogError(fmt::format("CallbackPool: an answer names no callback: {0}", resultString));
        return;
    }
    const auto answer = result.find("object");
    if (callback->action) {
        // An answer without "object" passes null. Otherwise the pointer leads into the local
        // `result`, so an action must copy what it wants to keep.
        callback->action(answer != result.end() ? &*answer : nullptr, *callback);
    } else {
        engine::Debug::Log(fmt::format("callback {0} is empty", callback->id()));
    }
    // The type is read after the action. If the action has already given the callback back through
    // `enqueCallback`, the type is UNKNOWN by now and it is not queued twice.
    if (callback->type == CallbackType::DISPOSABLE) enqueCallback(callback);
}

void CallbackPool::enqueCallback(const std::shared_ptr<Callback>& callback) {
    if (callback == nullptr) return;
    std::erase(disposableCallbacks, callback);
    // Reset on return as well as on reuse, so an idle callback does not hold on to what its action
    // captured.
    callback->reset();
    callbackQueue.push_back(callback);
}

void CallbackPool::setMailruEventId(std::string_view params) {
    engine::Debug::Log(fmt::format("setMailruEventId params={0}", params));
    const Json parsed = Json::parse(params, nullptr, false);
    // `parsed.end()` stands for "not found" when the text is no object, so the next line covers
    // both cases with one test.
    const auto parameters = parsed.is_object() ? parsed.find("parameters") : parsed.end();
    const bool readable = parameters != parsed.end() && parameters->is_object();
    const std::optional<std::int64_t> callbackId = readable ? IntegerMember(*parameters, "callbackId") : std::nullopt;
    const std::optional<std::int64_t> eventId = readable ? IntegerMember(*parameters, "mailruEventId") : std::nullopt;
    const std::shared_ptr<Callback> callback = callbackId ? Find(*callbackId) : nullptr;
    // Both numbers are needed: {"parameters":{"callbackId":3,"mailruEventId":12}} stores 12 in
    // callback 3, and without either one nothing changes. The stored id lasts until the callback
    // is reset.
    if (callback == nullptr || !eventId) {
        engine::Debug::LogError(fmt::format("CallbackPool: an event id names no callback: {0}", params));
        return;
    }
    callback->mailruEventId = *eventId;
}
