// A source of input the mapping package reads: a keyboard, a mouse or a custom controller that
// other code writes into. A controller lists its buttons and axes (each with an id and a name,
// found by index) and answers their current values. Owned by the InputManager; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace input {

enum class ControllerType : std::int32_t { Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20 };
enum class ElementType : std::uint8_t { Axis, Button };

struct ControllerElement {
    std::int32_t id = 0;
    std::string name;
};

class Controller {
public:
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    ControllerType type() const { return m_type; }
    std::int32_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    int buttonCount() const { return static_cast<int>(m_buttons.size()); }
    int axisCount() const { return static_cast<int>(m_axes.size()); }
    const ControllerElement& button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    const ControllerElement& axis(int index) const { return m_axes[static_cast<std::size_t>(index)]; }
    // The index of the element of that name or id; -1 when there is none.
    int FindButton(std::string_view name) const { return Find(m_buttons, name); }
    int FindAxis(std::string_view name) const { return Find(m_axes, name); }
    int FindButtonById(std::int32_t id) const { return FindId(m_buttons, id); }
    int FindAxisById(std::int32_t id) const { return FindId(m_axes, id); }

    // False and 0 outside the element lists.
    virtual bool GetButton(int index) const = 0;
    virtual float GetAxis(int index) const = 0;
    // Called once a frame before the players read their actions, so values derived from the
    // previous frame (mouse movement) are taken once.
    virtual void Poll() {}
    // Some button held or some axis off zero in this frame.
    bool IsActive() const;

protected:
    Controller(ControllerType type, std::int32_t id, std::string name)
        : m_type(type), m_id(id), m_name(std::move(name)) {}

    std::vector<ControllerElement> m_buttons;
    std::vector<ControllerElement> m_axes;

private:
    static int Find(const std::vector<ControllerElement>& list, std::string_view name);
    static int FindId(const std::vector<ControllerElement>& list, std::int32_t id);

    ControllerType m_type;
    std::int32_t m_id;
    std::string m_name;
    std::string m_tag;
};

}  // namespace input
