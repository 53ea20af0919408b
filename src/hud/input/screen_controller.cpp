#include "src/hud/input/screen_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/input/input_manager.h"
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
    input::InputManager* manager = input::InputManager::Instance();
    if (manager == nullptr || m_handlerAdded) return;
    manager->InputSourceUpdate.Add({this, &ScreenController::OnInputUpdate});
    m_handlerAdded = true;
}

void ScreenController::OnDisable() {
    if (!m_handlerAdded) return;
    m_handlerAdded = false;
    if (input::InputManager* manager = input::InputManager::Instance()) {
        manager->InputSourceUpdate.Remove({this, &ScreenController::OnInputUpdate});
    }
    // Nothing stays held once the controller stops writing.
    if (touchController == nullptr) return;
    for (const Button& button : buttons) touchController->SetButtonValueById(button.inputButtonId, false);
}

void ScreenController::OnInputUpdate() {
    if (touchController == nullptr) return;
    for (const Button& button : buttons) {
        touchController->SetButtonValueById(button.inputButtonId, button.guiButton && button.guiButton->IsPressed());
    }
}

}  // namespace Kroval::ScreenControls
