// One player of the mapping package: the controllers assigned to it, its maps, and the state of
// every action as of this frame (held, pressed this frame, released this frame, axis value).
// The state is worked out once a frame by the InputManager, at the first query of the frame at
// the latest. Owned by the InputManager; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/controller_map.h"
#include "platform/input/custom_controller.h"

namespace input {

class InputManager;

class Player {
public:
    Player(InputManager& manager, std::int32_t id, std::string name);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::int32_t id() const { return m_id; }
    const std::string& name() const { return m_name; }

    // An unknown action name logs an error and reads as not held, axis 0.
    bool GetButton(std::string_view actionName);
    bool GetButtonDown(std::string_view actionName);
    bool GetButtonUp(std::string_view actionName);
    float GetAxis(std::string_view actionName);
    bool GetAnyButton();

    // A controller already assigned is not added twice.
    void AddController(Controller& controller);
    const std::vector<Controller*>& controllers() const { return m_controllers; }
    // The first assigned custom controller with this tag, or null.
    CustomController* FindCustomControllerWithTag(std::string_view tag) const;

    void AddMap(ControllerMap map);
    const std::vector<ControllerMap>& maps() const { return m_maps; }
    // Enables or disables every map of the category for all of the player's controllers.
    void SetMapsEnabled(bool state, std::string_view categoryName);

private:
    friend class InputManager;

    struct ActionState {
        bool held = false;
        bool wasHeld = false;
        float axis = 0.0f;
    };

    // Called by the manager once a frame; the state list grows with the action list.
    void Evaluate();
    const Controller* Assigned(ControllerType type, std::int32_t controllerId) const;
    const ActionState* StateOf(std::string_view actionName);

    InputManager& m_manager;
    std::int32_t m_id;
    std::string m_name;
    std::vector<Controller*> m_controllers;
    std::vector<ControllerMap> m_maps;
    std::vector<ActionState> m_states;
};

}  // namespace input
