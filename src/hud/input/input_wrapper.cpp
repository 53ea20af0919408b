/*
 * Asks the input layer whether the action went down, and only then lets the scene's instance
 * update that action's running count.
 */
#include "src/hud/input/input_wrapper.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "src/core/input.h"

KR_COMPONENT(InputWrapper);

void InputWrapper::Awake() { instance = this; }

void InputWrapper::OnDestroy() {
    // A newer instance may have taken the slot already; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

bool InputWrapper::GetButtonDown(std::string_view actionName, std::int32_t times) {
    if (!Kroval::Input::GetButtonDown(actionName)) return false;
    if (instance == nullptr) {
        engine::Debug::LogError("InputWrapper.GetButtonDown: no InputWrapper in the scene");
        return false;
    }
    // Asking is what counts the press, so ask once per action and frame.
    return instance->CountPress(actionName, engine::Time::time()) >= times;
}

std::int32_t InputWrapper::CountPress(std::string_view actionName, float time) {
    auto found = buttonInteractions.find(actionName);
    if (found == buttonInteractions.end()) found = buttonInteractions.emplace(std::string(actionName), ButtonInteraction{}).first;
    ButtonInteraction& interaction = found->second;
    // The gap runs from the previous press: presses at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one
    // at 1.7 s gives 1.
    interaction.MultipleClicksCount =
        time - interaction.lastInteractedTime <= MULTIPLE_CLICK_RATE ? interaction.MultipleClicksCount + 1 : 1;
    interaction.lastInteractedTime = time;
    return interaction.MultipleClicksCount;
}
