// Parses large JSON texts off the main thread: each text gets a worker thread of its own, the main
// thread looks ten times a second (game time) whether it has finished, and the callback gets the
// tree or the reader's message on the main thread. A component on its own "ThreadedJsonDecoder"
// object, made on first use and kept across scene changes. Main thread only (apart from workers).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/json_fwd.h"

namespace Http {

class ThreadedJsonDecoder : public engine::Behaviour {
public:
    using Callback = std::function<void(std::optional<Json> data, std::optional<std::string> error)>;

    static ThreadedJsonDecoder* Instance();
    // Exactly one of data and error is set when the callback runs.
    static void Decode(std::string json, Callback callback);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Http
