// The mapping package itself: the actions, the players (the system player first), the keyboard,
// the mouse and the custom controllers, and the last active controller. Once a frame, at the first
// query of the frame, it runs the custom sources' update callbacks, polls the controllers and works
// out every player's actions, so every reader of a frame sees the same state. One at a time, made
// by whoever sets input up (the app, a test); main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/input/custom_controller.h"
#include "platform/input/input_action.h"
#include "platform/input/map_category.h"
#include "platform/input/keyboard_controller.h"
#include "platform/input/mouse_controller.h"
#include "platform/input/player.h"

namespace input {

class InputManager {
public:
    static constexpr std::int32_t kSystemPlayerId = -1;

    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // The live manager, or null.
    static InputManager* Instance();

    // Returns the new action's id; a name already taken is refused (-1) with a logged error.
    std::int32_t AddAction(std::string name, ActionType type);
    const std::vector<InputAction>& actions() const { return m_actions; }
    // The action category and the names of an axis action's two ways; nothing for an unknown id.
    void SetActionDetails(std::int32_t actionId, std::int32_t categoryId, std::string positiveName, std::string negativeName);
    // Places in the action list; -1 when unknown.
    int IndexOfAction(std::string_view name) const;
    int IndexOfAction(std::int32_t actionId) const;

    // Ordinary players get ids 0, 1, ... in the order they are added.
    Player& AddPlayer(std::string name);
    Player* GetPlayer(std::int32_t playerId) const;
    Player& GetSystemPlayer() const { return *m_players.front(); }
    const std::vector<std::unique_ptr<Player>>& players() const { return m_players; }

    // The map categories and the keyboard's map layouts; an id already taken is refused (false).
    bool AddMapCategory(MapCategory category);
    const std::vector<MapCategory>& mapCategories() const { return m_categories; }
    const MapCategory* FindMapCategory(std::int32_t id) const;
    const MapCategory* FindMapCategory(std::string_view name) const;
    bool AddKeyboardLayout(MapLayout layout);
    const std::vector<MapLayout>& keyboardLayouts() const { return m_keyboardLayouts; }

    KeyboardController& keyboard() { return m_keyboard; }
    MouseController& mouse() { return m_mouse; }
    // A new custom controller (ids 0, 1, ...); assign it to a player to use it.
    CustomController& AddCustomController(std::string name, std::string tag);
    // The first custom controller with this tag, or null.
    CustomController* FindCustomController(std::string_view tag) const;

    // The controller that was used last, null before any was; its kind reads Keyboard before.
    Controller* GetLastActiveController() const { return m_lastActive; }
    ControllerType GetLastActiveControllerType() const;

    // Runs before the players read their actions each frame: custom sources write their values here.
    engine::Event<> InputSourceUpdate;
    // Raised with the new controller when the last active one changes.
    engine::Event<Controller*> LastActiveControllerChanged;
    // Raised by the destructor, so whoever keeps its players or controllers lets go of them.
    engine::Event<> Destroying;

    // Works the frame's state out unless it was already this frame.
    void EnsureUpdated();

private:
    void Update();
    void TrackActive();

    std::vector<InputAction> m_actions;
    std::vector<MapCategory> m_categories;
    std::vector<MapLayout> m_keyboardLayouts;
    std::vector<std::unique_ptr<Player>> m_players;
    KeyboardController m_keyboard;
    MouseController m_mouse;
    std::vector<std::unique_ptr<CustomController>> m_custom;
    Controller* m_lastActive = nullptr;
    int m_updatedFrame = -1;
};

}  // namespace input
