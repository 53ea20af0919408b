/*
 * Keeps the current value of each element of a controller that outside code drives. A write by
 * name or id is first turned into an index and then goes through the index setter, so the range
 * check and the axis clamp sit in one place. The values live in two lists that run parallel to the
 * element lists, and a write to an unknown element logs an error and changes nothing.
 */
#include "platform/input/custom_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"

namespace input {

CustomController::CustomController(std::int32_t id, std::string name)
    : Controller(ControllerType::Custom, id, std::move(name)) {}

// The element and its value are appended together so that one index serves both lists; a new
// button starts up. If only one list grew, checking an index against buttonCount() would no longer
// guard m_buttonValues.
void CustomController::AddButton(std::int32_t elementId, std::string elementName) {
    m_buttons.push_back({elementId, std::move(elementName)});
    m_buttonValues.push_back(false);
}

void CustomController::AddAxis(std::int32_t elementId, std::string elementName) {
    m_axes.push_back({elementId, std::move(elementName)});
    m_axisValues.push_back(0.0f);
}

bool CustomController::GetButton(int index) const {
    return index >= 0 && index < buttonCount() && m_buttonValues[static_cast<std::size_t>(index)];
}

// An index out of range, such as the -1 of a failed lookup, reads as rest and is not logged,
// unlike in the setters.
float CustomController::GetAxis(int index) const {
    return index >= 0 && index < axisCount() ? m_axisValues[static_cast<std::size_t>(index)] : 0.0f;
}

void CustomController::SetButtonValue(int index, bool value) {
    if (index < 0 || index >= buttonCount()) {
        engine::Debug::LogError("Custom controller " + name() + " has no button " + std::to_string(index));
        return;
    }
    m_buttonValues[static_cast<std::size_t>(index)] = value;
}

void CustomController::SetButtonValue(std::string_view elementName, bool value) {
    const int index = FindButton(elementName);
    if (index < 0) {
        engine::Debug::LogError("Custom controller " + name() + " has no button \"" + std::string(elementName) + "\"");
        return;
    }
    SetButtonValue(index, value);
}

void CustomController::SetButtonValueById(std::int32_t elementId, bool value) {
    const int index = FindButtonById(elementId);
    if (index < 0) {
        engine::Debug::LogError("Custom controller " + name() + " has no button id " + std::to_string(elementId));
        return;
    }
    SetButtonValue(index, value);
}

// A value of 1.7 is stored as 1.0 and -3 as -1.0. NaN needs its own test because comparisons with
// it are false, so the clamp alone would not stop it.
void CustomController::SetAxisValue(int index, float value) {
    if (index < 0 || index >= axisCount()) {
        engine::Debug::LogError("Custom controller " + name() + " has no axis " + std::to_string(index));
        return;
    }
    // NaN from a broken widget reads as rest, not as a stuck stick.
    m_axisValues[static_cast<std::size_t>(index)] = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

void CustomController::SetAxisValue(std::string_view elementName, float value) {
    const int index = FindAxis(elementName);
    if (index < 0) {
        engine::Debug::LogError("Custom controller " + name() + " has no axis \"" + std::string(elementName) + "\"");
        return;
    }
    SetAxisValue(index, value);
}

void CustomController::SetAxisValueById(std::int32_t elementId, float value) {
    const int index = FindAxisById(elementId);
    if (index < 0) {
        engine::Debug::LogError("Custom controller " + name() + " has no axis id " + std::to_string(elementId));
        return;
    }
    SetAxisValue(index, value);
}

// Only the values are reset; the elements keep their indexes, so bindings to them still hold.
void CustomController::ClearValues() {
    std::fill(m_buttonValues.begin(), m_buttonValues.end(), false);
    std::fill(m_axisValues.begin(), m_axisValues.end(), 0.0f);
}

}  // namespace input
