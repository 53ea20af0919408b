/*
 * Ties a handler to the input manager's update callback and remembers whether it did, so that
 * `Remove` undoes exactly one successful `Add`.
 */
#include "src/hud/input/input_source_hook.h"

#include "platform/input/input_manager.h"

void InputSourceHook::Add(Handler handler) {
    input::InputManager* manager = input::InputManager::Instance();
    // Without a manager `m_added` stays false, so a later `Add` can still succeed.
    if (manager == nullptr || m_added) return;
    m_handler = handler;
    manager->InputSourceUpdate.Add(m_handler);
    m_added = true;
}

bool InputSourceHook::Remove() {
    if (!m_added) return false;
    m_added = false;
    if (input::InputManager* manager = input::InputManager::Instance()) manager->InputSourceUpdate.Remove(m_handler);
    return true;
}
