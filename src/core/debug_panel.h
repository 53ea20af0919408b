// `DebugPanel`: the on-screen list of log messages that `DT` writes to where the build routes
// logging to the screen; "Show/Hide" toggles its `wrapper`, "Clear" empties it. The headless build
// draws nothing. The first panel made is `Instance`; owned by its object; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"

class DebugPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wrapper;
    engine::Vector2 scroolPos;
    // Oldest first, unbounded until cleared.
    std::vector<std::string> listLog;

    static DebugPanel* Instance() { return s_instance; }
    // Appends to the panel's list; without a panel, one fixed error and the message is dropped.
    static void Log(std::string_view message);

    void Clear() { listLog.clear(); }
    void Toggle();

    void Awake() override;
    void OnDestroy() override;

private:
    inline static DebugPanel* s_instance = nullptr;
};
