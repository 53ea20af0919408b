#include "src/server/threaded_json_decoder.h"

#include <atomic>
#include <memory>
#include <thread>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/json_text.h"

namespace Http {

namespace {

ThreadedJsonDecoder* g_threadedJsonDecoder = nullptr;

// Written by the main thread before the worker starts and by the worker before it says it is done;
// the main thread reads the results only after it has seen `done`.
struct Exchange {
    std::string json;
    std::optional<Json> data;
    std::optional<std::string> error;
    std::atomic<bool> done{false};
};

constexpr float kPollSeconds = 0.1f;

engine::Routine Decoding(std::string json, ThreadedJsonDecoder::Callback callback) {
    auto exchange = std::make_shared<Exchange>();
    exchange->json = std::move(json);
    // The worker shares the record, so a routine stopped early leaves it nothing dangling.
    std::thread([exchange] {
        std::string error;
        exchange->data = JsonText::Parse(exchange->json, &error);
        if (!exchange->data) exchange->error = error;
        exchange->done.store(true, std::memory_order_release);
    }).detach();
    while (!exchange->done.load(std::memory_order_acquire)) {
        co_yield engine::WaitSeconds{kPollSeconds};
    }
    if (callback) callback(std::move(exchange->data), std::move(exchange->error));
}

}  // namespace

ThreadedJsonDecoder* ThreadedJsonDecoder::Instance() {
    if (g_threadedJsonDecoder == nullptr) {
        engine::GameObject::Create("ThreadedJsonDecoder")->AddComponent<ThreadedJsonDecoder>();
    }
    return g_threadedJsonDecoder;
}

void ThreadedJsonDecoder::Decode(std::string json, Callback callback) {
    Instance()->StartRoutine(Decoding(std::move(json), std::move(callback)));
}

void ThreadedJsonDecoder::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    g_threadedJsonDecoder = this;
}

void ThreadedJsonDecoder::OnDestroy() {
    if (g_threadedJsonDecoder == this) g_threadedJsonDecoder = nullptr;
}

}  // namespace Http
