// A controller whose values other code writes: the on-screen joysticks and buttons set its axes
// and buttons by element name, index or id, and each value stays until it is written again.
// Found by its tag ("touchController"). Owned by the InputManager; main thread only.
#pragma once

#include "platform/input/controller.h"

namespace input {

class CustomController final : public Controller {
public:
    CustomController(std::int32_t id, std::string name);

    void AddButton(std::int32_t elementId, std::string elementName);
    void AddAxis(std::int32_t elementId, std::string elementName);

    bool GetButton(int index) const override;
    float GetAxis(int index) const override;

    // Unknown elements are refused with a logged error.
    void SetButtonValue(int index, bool value);
    void SetButtonValue(std::string_view elementName, bool value);
    void SetButtonValueById(std::int32_t elementId, bool value);
    // Axis values are clamped to -1..1.
    void SetAxisValue(int index, float value);
    void SetAxisValue(std::string_view elementName, float value);
    void SetAxisValueById(std::int32_t elementId, float value);
    // Every button up, every axis 0.
    void ClearValues();

private:
    std::vector<bool> m_buttonValues;
    std::vector<float> m_axisValues;
};

}  // namespace input
