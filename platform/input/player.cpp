/*
 * Turns the state of the assigned controllers into action states, through the player's enabled
 * maps. Evaluate walks those maps and fills one slot per action, at the index the manager gives
 * it; the named queries find their slot through StateOf, which first has the manager bring the
 * frame up to date. The keyboard map methods edit the same list that Evaluate reads, so a change
 * shows at the next evaluation.
 */
#include "platform/input/player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"
#include "platform/input/input_manager.h"
#include "platform/input/input_xml.h"

namespace input {

namespace {

// An axis bound to a button action presses it past this deflection.
constexpr float kButtonThreshold = 0.5f;

}  // namespace

Player::Player(InputManager& manager, std::int32_t id, std::string name)
    : m_manager(manager), m_id(id), m_name(std::move(name)) {}

bool Player::GetButton(std::string_view actionName) {
    const ActionState* state = StateOf(actionName);
    return state != nullptr && state->held;
}

bool Player::GetButtonDown(std::string_view actionName) {
    const ActionState* state = StateOf(actionName);
    // For a key up, down, down, up over four frames, this is true in the second alone and
    // GetButtonUp in the fourth alone.
    return state != nullptr && state->held && !state->wasHeld;
}

bool Player::GetButtonUp(std::string_view actionName) {
    const ActionState* state = StateOf(actionName);
    return state != nullptr && !state->held && state->wasHeld;
}

float Player::GetAxis(std::string_view actionName) {
    const ActionState* state = StateOf(actionName);
    return state != nullptr ? state->axis : 0.0f;
}

bool Player::GetAnyButton() {
    m_manager.EnsureUpdated();
    return std::any_of(m_states.begin(), m_states.end(), [](const ActionState& s) { return s.held; });
}

void Player::AddController(Controller& controller) {
    if (std::find(m_controllers.begin(), m_controllers.end(), &controller) == m_controllers.end()) {
        m_controllers.push_back(&controller);
    }
}

CustomController* Player::FindCustomControllerWithTag(std::string_view tag) const {
    for (Controller* controller : m_controllers) {
        if (controller->type() == ControllerType::Custom && controller->tag() == tag) {
            return static_cast<CustomController*>(controller);
        }
    }
    return nullptr;
}

void Player::AddMap(ControllerMap map) { m_maps.push_back(std::move(map)); }

void Player::SetMapsEnabled(bool state, std::string_view categoryName) {
    for (ControllerMap& map : m_maps) {
        if (map.categoryName == categoryName) map.enabled = state;
    }
}

void Player::LoadDefaultKeyboardMaps() {
    ClearKeyboardMaps(false);
    // Taken by value, so that disabling and moving the map leaves the stored defaults whole for
    // the next restore.
    for (ControllerMap map : m_defaultKeyboardMaps) {
        map.enabled = false;
        m_maps.push_back(std::move(map));
    }
}

void Player::ClearKeyboardMaps(bool userAssignableOnly) {
    std::erase_if(m_maps, [&](const ControllerMap& map) {
        if (map.controllerType != ControllerType::Keyboard) return false;
        const MapCategory* category = m_manager.FindMapCategory(map.categoryId);
        // A map whose category is unknown is removed as well, while KeyboardMapsToSave leaves such
        // a map out when given the same flag.
        return !userAssignableOnly || category == nullptr || category->userAssignable;
    });
}

// Adds to the maps already there, so loading the same texts twice doubles them; a caller that
// wants to replace them clears first.
int Player::AddKeyboardMapsFromXml(const std::vector<std::string>& texts) {
    int refused = 0;
    for (const std::string& text : texts) {
        std::optional<ControllerMap> map = KeyboardMapFromXml(text);
        if (!map.has_value()) {
            ++refused;
            continue;
        }
        // SetMapsEnabled matches by name, so the configuration's name replaces the stored one. An
        // unknown id keeps the name from the text.
        if (const MapCategory* category = m_manager.FindMapCategory(map->categoryId)) map->categoryName = category->name;
        m_maps.push_back(std::move(*map));
    }
    return refused;
}

void Player::AddEmptyKeyboardMap(std::int32_t categoryId, std::int32_t layoutId) {
    ControllerMap map;
    map.controllerType = ControllerType::Keyboard;
    map.categoryId = categoryId;
    if (const MapCategory* category = m_manager.FindMapCategory(categoryId)) map.categoryName = category->name;
    map.layoutId = layoutId;
    m_maps.push_back(std::move(map));
}

void Player::AddDefaultKeyboardMaps(std::int32_t categoryId) {
    for (const ControllerMap& map : m_defaultKeyboardMaps) {
        if (map.categoryId != categoryId) continue;
        m_maps.push_back(map);
        m_maps.back().enabled = false;
    }
}

ControllerMap* Player::FirstKeyboardMap(std::int32_t categoryId) {
    for (ControllerMap& map : m_maps) {
        if (map.controllerType == ControllerType::Keyboard && map.categoryId == categoryId) return &map;
    }
    return nullptr;
}

std::vector<const ControllerMap*> Player::KeyboardMapsToSave(bool userAssignableOnly) const {
    std::vector<const ControllerMap*> maps;
    for (const ControllerMap& map : m_maps) {
        if (map.controllerType != ControllerType::Keyboard) continue;
        const MapCategory* category = m_manager.FindMapCategory(map.categoryId);
        if (!userAssignableOnly || (category != nullptr && category->userAssignable)) maps.push_back(&map);
    }
    return maps;
}

const Controller* Player::Assigned(ControllerType type, std::int32_t controllerId) const {
    for (const Controller* controller : m_controllers) {
        if (controller->type() == type && controller->id() == controllerId) return controller;
    }
    return nullptr;
}

void Player::Evaluate() {
    const auto& actions = m_manager.actions();
    if (m_states.size() < actions.size()) m_states.resize(actions.size());
    for (ActionState& state : m_states) {
        // The last value must be saved before the reset, or the down and up queries would have
        // nothing to compare.
        state.wasHeld = state.held;
        state.held = false;
        state.axis = 0.0f;
    }
    for (const ControllerMap& map : m_maps) {
        // A disabled map adds nothing, so an action held only through it reads as released after
        // the next evaluation.
        const Controller* controller = map.enabled ? Assigned(map.controllerType, map.controllerId) : nullptr;
        if (controller == nullptr) continue;
        for (const ActionElementMap& element : map.elements) {
            const int slot = m_manager.IndexOfAction(element.actionId);
            if (slot < 0) continue;
            float value = element.elementType == ElementType::Axis
                              ? controller->GetAxis(element.elementIndex)
                              : (controller->GetButton(element.elementIndex) ? 1.0f : 0.0f);
            if (element.invert) value = -value;
            // A negative button pulls the axis to -1; with invert set as well the two cancel and
            // it gives 1. For axis elements the contribution is not looked at.
            if (element.elementType == ElementType::Button && element.axisContribution == AxisContribution::Negative) {
                value = -value;
            }
            // Several elements may feed one action. On a tie the earlier one stays: with 1 from
            // one key and -1 from a later one the axis remains 1, not 0.
            ActionState& state = m_states[static_cast<std::size_t>(slot)];
            // The strongest source wins, so a keyboard at rest does not cancel a stick.
            if (std::abs(value) > std::abs(state.axis)) state.axis = std::clamp(value, -1.0f, 1.0f);
            // The size alone counts, so a key bound to the negative side holds the action too.
            if (std::abs(value) >= kButtonThreshold) state.held = true;
        }
    }
}

const Player::ActionState* Player::StateOf(std::string_view actionName) {
    m_manager.EnsureUpdated();
    const int slot = m_manager.IndexOfAction(actionName);
    if (slot < 0) {
        engine::Debug::LogError("Input action \"" + std::string(actionName) + "\" does not exist");
        return nullptr;
    }
    // The list grows in Evaluate, so an action added since then has no slot yet and reads as not
    // held, with no error logged.
    return static_cast<std::size_t>(slot) < m_states.size() ? &m_states[static_cast<std::size_t>(slot)] : nullptr;
}

}  // namespace input
