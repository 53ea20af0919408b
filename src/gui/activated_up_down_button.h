// `ActivatedUpDownButton`: the activated look of a button: its activated objects are shown and
// its alpha is 1, otherwise they are hidden and its alpha is 0.6. A component of the button's
// object; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class ActivatedUpDownButton : public engine::Behaviour {
public:
    static constexpr float kInactiveAlpha = 0.6f;

    // Set in the template: shown only while activated.
    std::vector<engine::Ref<engine::GameObject>> activatedObjects;

    bool Activated() const { return m_activated; }
    void SetActivated(bool value);
    float Alpha() const { return m_activated ? 1.0f : kInactiveAlpha; }

private:
    bool m_activated = false;
};
