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
#include "platform/input/input_behavior.h"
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

    // --- Keyboard maps and behaviours, as the key remapping edits and stores them ---
    std::vector<InputBehavior>& behaviors() { return m_behaviors; }
    // The configuration's keyboard maps, which `LoadDefaultKeyboardMaps` restores.
    void SetDefaultKeyboardMaps(std::vector<ControllerMap> maps) { m_defaultKeyboardMaps = std::move(maps); }
    // Every keyboard map becomes a copy of the defaults (disabled: the game enables its category).
    void LoadDefaultKeyboardMaps();
    // Removes the keyboard maps (only those of user-assignable categories when asked).
    void ClearKeyboardMaps(bool userAssignableOnly);
    // Takes the keyboard maps of the texts that read; the count of those that did not.
    int AddKeyboardMapsFromXml(const std::vector<std::string>& texts);
    void AddEmptyKeyboardMap(std::int32_t categoryId, std::int32_t layoutId);
    // Adds copies of the configuration's keyboard maps of the category alone.
    void AddDefaultKeyboardMaps(std::int32_t categoryId);
    // The first keyboard map of the category; null when there is none. Valid until the maps change.
    ControllerMap* FirstKeyboardMap(std::int32_t categoryId);
    // The keyboard maps to store (only those of user-assignable categories when asked).
    std::vector<const ControllerMap*> KeyboardMapsToSave(bool userAssignableOnly) const;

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
    std::vector<ControllerMap> m_defaultKeyboardMaps;
    std::vector<InputBehavior> m_behaviors;
    std::vector<ActionState> m_states;
};

}  // namespace input
