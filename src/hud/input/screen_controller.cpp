/*
 * Polls each listed on-screen control from the input update hook and writes its state to the touch
 * controller, which is fetched once, on the first enable; the hook is added and removed as the
 * component is enabled and disabled.
 */
#include "src/hud/input/screen_controller.h"

#include "platform/engine/component_registry.h"
#include "src/core/input.h"
#include "src/hud/input/base_screen_control.h"

namespace Kroval::ScreenControls {

KR_RECORD(ScreenController::Button, KR_FIELD(inputButtonId), KR_FIELD(guiButton));
KR_COMPONENT(ScreenController, KR_FIELD(buttons));

void ScreenController::Init() {
    touchController = Kroval::Input::TouchController();
    m_isItialized = true;
}

void ScreenController::OnEnable() {
    if (!m_isItialized) Init();
    inputHook.Add({this, &ScreenController::OnInputUpdate});
}

void ScreenController::OnDisable() {
    // Nothing stays held once the controller stops writing.
    if (!inputHook.Remove() || touchController == nullptr) return;
    for (const Button& button : buttons) touchController->SetButtonValueById(button.inputButtonId, false);
}

void ScreenController::OnInputUpdate() {
    if (touchController == nullptr) return;
    for (const Button& button : buttons) {
        // An entry without a control writes false, so its element reads as released.
        touchController->SetButtonValueById(button.inputButtonId, button.guiButton && button.guiButton->IsPressed());
    }
}

}  // namespace Kroval::ScreenControls
