/*
 * Answers whether a controller is in use, through the virtual getters, and finds elements by a
 * linear scan in which the first match wins.
 */
#include "platform/input/controller.h"

namespace input {

bool Controller::IsActive() const {
    for (int i = 0; i < buttonCount(); ++i) {
        if (GetButton(i)) return true;
    }
    for (int i = 0; i < axisCount(); ++i) {
        // The comparison is exact, so the slightest drift off zero counts as activity.
        if (GetAxis(i) != 0.0f) return true;
    }
    return false;
}

int Controller::Find(const std::vector<ControllerElement>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Controller::FindId(const std::vector<ControllerElement>& list, std::int32_t id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace input
