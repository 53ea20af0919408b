/*
 * Edits a map's key bindings; both operations build the entry through one helper, so a replaced
 * binding and a new one are filled in alike.
 */
#include "platform/input/controller_map.h"

#include <algorithm>

namespace input {

namespace {

ActionElementMap KeyBinding(std::int32_t id, std::int32_t actionId, AxisContribution pole, engine::KeyCode key) {
    ActionElementMap binding;
    binding.id = id;
    binding.actionId = actionId;
    binding.elementType = ElementType::Button;
    // The key code itself serves as the element index.
    binding.elementIndex = static_cast<int>(key);
    binding.axisContribution = pole;
    return binding;
}

}  // namespace

bool ControllerMap::ReplaceElementMap(std::int32_t bindingId, std::int32_t actionId, AxisContribution pole,
                                      engine::KeyCode key) {
    for (ActionElementMap& binding : elements) {
        if (binding.id != bindingId) continue;
        // Overwrites the whole entry, so fields the helper does not set return to their defaults;
        // only the id carries over.
        binding = KeyBinding(bindingId, actionId, pole, key);
        return true;
    }
    return false;
}

ActionElementMap& ControllerMap::CreateElementMap(std::int32_t actionId, AxisContribution pole, engine::KeyCode key) {
    std::int32_t id = 0;
    // One past the highest id, so ids 0 and 4 give 5 and an empty list gives 0; gaps are not
    // refilled.
    for (const ActionElementMap& binding : elements) id = std::max(id, binding.id + 1);
    elements.push_back(KeyBinding(id, actionId, pole, key));
    return elements.back();
}

}  // namespace input
