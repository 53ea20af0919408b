// `ActivationScript`: an element with a list of appearances (states) set in its template; setting
// `State` shows that state's objects and hides the objects of every other state. An index beyond
// the list is ignored, and so is setting the current state again. A component; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class ActivationScript : public engine::Behaviour {
public:
    struct StateLook {
        std::vector<engine::Ref<engine::GameObject>> shown;
    };

    std::vector<StateLook> states;

    // -1 before any state was set.
    std::int32_t State() const { return m_state; }
    void SetState(std::int32_t index);

private:
    std::int32_t m_state = -1;
};
