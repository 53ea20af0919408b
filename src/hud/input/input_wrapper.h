// `InputWrapper`: counts rapid repeated presses of an input action (multiple clicks): a press within
// 0.25 s of game time of the previous one counts on, a later one starts again at 1. One per scene,
// reached through the static `GetButtonDown`, which needs it; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"

class InputWrapper : public engine::Behaviour {
public:
    static constexpr float MULTIPLE_CLICK_RATE = 0.25f;

    struct ButtonInteraction {
        float lastInteractedTime = 0.0f;
        std::int32_t MultipleClicksCount = 0;
    };

    static InputWrapper* Instance() { return instance; }
    // The action went down this frame and its count, this press included, reaches `times`.
    static bool GetButtonDown(std::string_view actionName, std::int32_t times);
    // What the action's press at game time `time` makes of its count.
    std::int32_t CountPress(std::string_view actionName, float time);

    void Awake() override;
    void OnDestroy() override;

private:
    inline static InputWrapper* instance = nullptr;

    std::map<std::string, ButtonInteraction, std::less<>> buttonInteractions;
};
