/*
 * Reads buttons and axes through a player that is fetched on first use and then cached together
 * with its touch controller. A successful fetch also enables the control maps for the current
 * title. When the manager signals Destroying, both pointers are dropped and the next query fetches
 * again; while there is no player, buttons read false and axes 0.
 */
#include "src/core/input.h"

#include "platform/engine/debug.h"
#include "platform/input/input_manager.h"
#include "src/core/title_lookup.h"

namespace Kroval {

std::int32_t Input::inputPlayerId = 0;
input::Player* Input::inputPlayer = nullptr;
input::CustomController* Input::touchController = nullptr;

input::Player* Input::InputPlayer() {
    if (inputPlayer == nullptr) {
        input::InputManager* manager = input::InputManager::Instance();
        // The id is read only here, so changing it has no effect while a player is cached.
        inputPlayer = manager != nullptr ? manager->GetPlayer(inputPlayerId) : nullptr;
        if (inputPlayer == nullptr) return nullptr;
        manager->Destroying += &Input::ForgetPlayer;
        touchController = inputPlayer->FindCustomControllerWithTag(kTouchControllerTag);
        // UpdateMapsStatus calls InputPlayer again, so this must come after inputPlayer is set, or
        // the two would call each other without end.
        UpdateMapsStatus();
    }
    return inputPlayer;
}

void Input::ForgetPlayer() {
    inputPlayer = nullptr;
    touchController = nullptr;
}

input::CustomController* Input::TouchController() {
    // The test is on the player, because the controller may be null even after a successful fetch.
    if (inputPlayer == nullptr) InputPlayer();
    return touchController;
}

std::string_view Input::CategoryOf(std::int32_t interfaceValue) {
    switch (interfaceValue) {
        case 0:
        case 1:
        case 2:
        case 7:
            return "Tank";
        case 3:
            return "Space Ship";
        case 5:
        case 9:
            return "Aircraft";
        case 6:
            return "Helicopter";
        case 8:
            return "Ugrastan";
        case 10:
            return "Ship";
        case 4:
            return "Car";
        default:
            // An empty category tells UpdateMapsStatus to log an error and enable no maps.
            return {};
    }
}

void Input::UpdateMapsStatus() {
    input::Player* player = InputPlayer();
    if (player == nullptr) return;
    const std::string_view category = CategoryOf(TitleLookup::CurInterface());
    if (category.empty()) {
        engine::Debug::LogError("Set required input category for new game!");
        return;
    }
    player->SetMapsEnabled(true, category);
}

bool Input::GetButton(std::string_view actionName) {
    input::Player* player = InputPlayer();
    return player != nullptr && player->GetButton(actionName);
}

bool Input::GetButtonDown(std::string_view actionName) {
    input::Player* player = InputPlayer();
    return player != nullptr && player->GetButtonDown(actionName);
}

float Input::GetAxis(std::string_view actionName) {
    input::Player* player = InputPlayer();
    return player != nullptr ? player->GetAxis(actionName) : 0.0f;
}

}  // namespace Kroval
