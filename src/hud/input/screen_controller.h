// `Kroval::ScreenControls::ScreenController`: feeds the pressed state of a list of screen controls
// into the touch controller, each at its button element id, at every input update while enabled.
// Disabling it releases every element it wrote. A component; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/hud/input/input_source_hook.h"

namespace input {
class CustomController;
}

namespace Kroval::ScreenControls {

class BaseScreenControl;

class ScreenController : public engine::Behaviour {
public:
    struct Button {
        std::int32_t inputButtonId = 0;
        engine::Ref<BaseScreenControl> guiButton;
    };

    std::vector<Button> buttons;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void OnInputUpdate();

    input::CustomController* touchController = nullptr;
    bool m_isItialized = false;
    InputSourceHook inputHook;
};

}  // namespace Kroval::ScreenControls
