/*
 * Keeps the lists that the configuration fills and drives the input update of each frame.
 * EnsureUpdated lets the first call of a frame through to Update, which lets outside sources
 * write, polls the controllers, evaluates the players and finally picks the active controller.
 * Players and custom controllers sit behind unique_ptr, so references to them survive growth of
 * the lists; actions and categories are held by value, so a pointer to one may dangle after
 * another is added.
 */
#include "platform/input/input_manager.h"

#include <cassert>

#include "platform/engine/debug.h"
#include "platform/engine/time.h"

namespace input {

namespace {

InputManager* g_instance = nullptr;

}  // namespace

InputManager::InputManager() {
    assert(g_instance == nullptr && "one InputManager at a time");
    g_instance = this;
    // The system player must be the first entry: GetSystemPlayer returns the front, and AddPlayer
    // leaves it out of its count.
    m_players.push_back(std::make_unique<Player>(*this, kSystemPlayerId, "System"));
}

InputManager::~InputManager() {
    // Raised first, while Instance() still answers and the players and controllers are still
    // alive; the members are destroyed only after this body ends.
    Destroying.Invoke();
    if (g_instance == this) g_instance = nullptr;
}

InputManager* InputManager::Instance() { return g_instance; }

std::int32_t InputManager::AddAction(std::string name, ActionType type) {
    if (IndexOfAction(name) >= 0) {
        engine::Debug::LogError("Input action \"" + name + "\" is defined twice");
        return -1;
    }
    // The size before the append, so the id equals the action's place in the list: the third
    // action gets 2.
    const auto id = static_cast<std::int32_t>(m_actions.size());
    InputAction action;
    action.id = id;
    action.name = std::move(name);
    action.type = type;
    m_actions.push_back(std::move(action));
    return id;
}

void InputManager::SetActionDetails(std::int32_t actionId, std::int32_t categoryId, std::string positiveName,
                                    std::string negativeName) {
    const int index = IndexOfAction(actionId);
    if (index < 0) return;
    InputAction& action = m_actions[static_cast<std::size_t>(index)];
    action.categoryId = categoryId;
    action.positiveDescriptiveName = std::move(positiveName);
    action.negativeDescriptiveName = std::move(negativeName);
}

bool InputManager::AddMapCategory(MapCategory category) {
    if (FindMapCategory(category.id) != nullptr) return false;
    m_categories.push_back(std::move(category));
    return true;
}

const MapCategory* InputManager::FindMapCategory(std::int32_t id) const {
    for (const MapCategory& category : m_categories) {
        if (category.id == id) return &category;
    }
    return nullptr;
}

// Adding a category checks only its id, so when two share a name the first one added is found.
const MapCategory* InputManager::FindMapCategory(std::string_view name) const {
    for (const MapCategory& category : m_categories) {
        if (category.name == name) return &category;
    }
    return nullptr;
}

bool InputManager::AddKeyboardLayout(MapLayout layout) {
    for (const MapLayout& known : m_keyboardLayouts) {
        if (known.id == layout.id) return false;
    }
    m_keyboardLayouts.push_back(std::move(layout));
    return true;
}

int InputManager::IndexOfAction(std::string_view name) const {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int InputManager::IndexOfAction(std::int32_t actionId) const {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].id == actionId) return static_cast<int>(i);
    }
    return -1;
}

Player& InputManager::AddPlayer(std::string name) {
    // The system player takes one place in the list, so the first ordinary player sees a size of 1
    // and gets id 0, the next gets 1.
    const auto id = static_cast<std::int32_t>(m_players.size() - 1);
    m_players.push_back(std::make_unique<Player>(*this, id, std::move(name)));
    return *m_players.back();
}

Player* InputManager::GetPlayer(std::int32_t playerId) const {
    for (const auto& player : m_players) {
        if (player->id() == playerId) return player.get();
    }
    return nullptr;
}

CustomController& InputManager::AddCustomController(std::string name, std::string tag) {
    m_custom.push_back(std::make_unique<CustomController>(static_cast<std::int32_t>(m_custom.size()), std::move(name)));
    m_custom.back()->SetTag(std::move(tag));
    return *m_custom.back();
}

CustomController* InputManager::FindCustomController(std::string_view tag) const {
    for (const auto& custom : m_custom) {
        if (custom->tag() == tag) return custom.get();
    }
    return nullptr;
}

ControllerType InputManager::GetLastActiveControllerType() const {
    return m_lastActive != nullptr ? m_lastActive->type() : ControllerType::Keyboard;
}

void InputManager::EnsureUpdated() {
    const int frame = engine::Time::frameCount();
    if (frame == m_updatedFrame) return;
    // Marked before the update runs, so a callback that asks for input during it returns at once
    // instead of starting the update again.
    m_updatedFrame = frame;
    Update();
}

void InputManager::Update() {
    // The sources write before the controllers are polled, and the players are evaluated after
    // that; in another order they would work from the previous frame's values.
    InputSourceUpdate.Invoke();
    m_keyboard.Poll();
    m_mouse.Poll();
    for (auto& custom : m_custom) custom->Poll();
    for (auto& player : m_players) player->Evaluate();
    TrackActive();
}

// If the mouse is in use when a key is pressed, the mouse stays the last active one until a frame
// in which it is idle and the keyboard is active. Between several newly active controllers the
// keyboard wins, then the mouse, then the custom ones in the order they were added.
void InputManager::TrackActive() {
    // The one in use keeps the title while it stays in use.
    if (m_lastActive != nullptr && m_lastActive->IsActive()) return;
    Controller* found = nullptr;
    if (m_keyboard.IsActive()) {
        found = &m_keyboard;
    } else if (m_mouse.IsActive()) {
        found = &m_mouse;
    } else {
        for (auto& custom : m_custom) {
            if (custom->IsActive()) {
                found = custom.get();
                break;
            }
        }
    }
    if (found == nullptr || found == m_lastActive) return;
    // Stored before the event, so a listener that calls GetLastActiveController gets the new one.
    m_lastActive = found;
    LastActiveControllerChanged.Invoke(found);
}

}  // namespace input
