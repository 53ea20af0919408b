// `Kroval::Input`: the one place the client reads player input. It finds the mapping package's
// player for this device on the first query, keeps it and its "touchController" custom controller
// while the package's InputManager lives, enables the input map category of the configured title, and
// answers button and axis queries by action name. Static; main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/custom_controller.h"
#include "platform/input/player.h"

namespace Kroval {

class Input {
public:
    static constexpr std::string_view kTouchControllerTag = "touchController";

    // The package's player with `inputPlayerId`, fetched and set up on the first call; null while
    // the package has none (asked again next time).
    static input::Player* InputPlayer();
    // Null when the player has no controller tagged "touchController".
    static input::CustomController* TouchController();
    // Enables every map of the title's category; nothing is disabled.
    static void UpdateMapsStatus();
    // The category of a title's `Interface` value; empty for a title without one.
    static std::string_view CategoryOf(std::int32_t interfaceValue);

    static bool GetButton(std::string_view actionName);
    static bool GetButtonDown(std::string_view actionName);
    static float GetAxis(std::string_view actionName);

private:
    // The manager went: the next query looks the player up in the next one.
    static void ForgetPlayer();

    static std::int32_t inputPlayerId;
    static input::Player* inputPlayer;
    static input::CustomController* touchController;
};

}  // namespace Kroval
