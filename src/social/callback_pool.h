// `Callback` and `CallbackPool`: numbered answer slots for calls into the hosting page's script,
// which answers later through `callbackHandler` with a JSON text naming the number. A disposable
// callback returns to the free queue after its answer; a permanent one answers again and again.
// The pool is a component with a single instance (`ComponentSingleton`); main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/json.h"
#include "src/core/enum_names.h"
#include "src/social/component_singleton.h"

enum class CallbackType : std::int32_t { UNKNOWN = 0, DISPOSABLE = 1, PERMANENT = 2 };
KR_ENUM_NAMES(CallbackType, UNKNOWN, DISPOSABLE, PERMANENT)

class Callback {
public:
    static constexpr std::int64_t UNSET_HTML_EVENT_ID = -100;
    // The answer's object (null when none) and the callback itself.
    using Action = std::function<void(const Json* answer, Callback& callback)>;

    Callback() : _id(idCounter++) {}

    std::int64_t id() const { return _id; }
    void reset();

    Action action;
    std::int64_t mailruEventId = UNSET_HTML_EVENT_ID;
    CallbackType type = CallbackType::UNKNOWN;

    // The next number; numbers count up for the whole run.
    inline static std::int64_t idCounter = 0;

private:
    std::int64_t _id;
};

class CallbackPool : public ComponentSingleton<CallbackPool> {
public:
    static constexpr const char* kTypeName = "CallbackPool";

    bool initializeAtStart = false;
    std::int32_t initPoolSize = 5;
    bool warningOnCallbackExceedLimit = true;
    std::int32_t callbackLimit = 10;

    // Builds the pool anew; the earlier callbacks are forgotten.
    void initialize() { initCallbackQueue(); }
    // The longest-free callback, reset, or a new one; never null once the pool is built.
    std::shared_ptr<Callback> getCallback(CallbackType type);
    // The page's answer: {"id": <number>, "object": <answer>}.
    void callbackHandler(std::string_view resultString);
    // The page's event id for a callback: {"parameters": {"callbackId": n, "mailruEventId": m}}.
    void setMailruEventId(std::string_view params);
    void enqueCallback(const std::shared_ptr<Callback>& callback);
    // A permanent callback stays registered.
    void releasePermanentCallback(const std::shared_ptr<Callback>&) {}
    void initHtmlJS() {}

    std::int32_t CurrentPoolSize() const { return currentPoolSize; }

    void Awake() override { Register(); }
    void Start() override;

private:
    void initCallbackQueue();
    std::shared_ptr<Callback> createNewCallback();
    std::shared_ptr<Callback> Find(std::int64_t id) const;

    std::int32_t currentPoolSize = 0;
    std::deque<std::shared_ptr<Callback>> callbackQueue;
    std::vector<std::shared_ptr<Callback>> disposableCallbacks;
    std::vector<std::shared_ptr<Callback>> permanentCallback;
    std::map<std::int64_t, std::shared_ptr<Callback>> callbackDict;
};
