// `ActivationScript`: numbered looks (states) of a group of interface elements. Each state lists
// objects and, per object, which properties to set (shown, text, colour, size, local position,
// rotation, scale) and to what; what a state does not name keeps its value. Callers set `State`,
// or `Activated`, which picks `activeState` or `inactiveState`. `ActivationScriptBase` only stores
// the two values. Components; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class IActivated {
public:
    virtual ~IActivated() = default;
    virtual bool Activated() = 0;
    virtual void SetActivated(bool value) = 0;
    virtual std::int32_t State() = 0;
    virtual void SetState(std::int32_t value) = 0;
};

class ActivationScriptBase : public engine::Behaviour, public IActivated {
public:
    bool Activated() override { return m_activated; }
    void SetActivated(bool value) override { m_activated = value; }
    std::int32_t State() override { return m_state; }
    void SetState(std::int32_t value) override { m_state = value; }

private:
    bool m_activated = false;
    std::int32_t m_state = 0;
};

class ActivationScript : public ActivationScriptBase {
public:
    struct ElementStateData {
        bool changeActivityEnabled = false;
        bool isActive = true;
        bool colorEnabled = false;
        engine::Color color = engine::Color::white();
        bool textEnabled = false;
        std::string text;
        bool sizeEnabled = false;
        engine::Vector3 size;
        bool localPositionEnabled = false;
        engine::Vector3 localPosition;
        bool localRotationEnabled = false;
        engine::Vector3 localRotation;  // Euler angles in degrees
        bool localScaleEnabled = false;
        engine::Vector3 localScale;
    };
    struct ElementState {
        engine::Ref<engine::GameObject> go;
        ElementStateData stateData;
    };
    struct ElementStateArray {
        std::string description;
        std::vector<ElementState> elementsArray;
    };

    std::vector<ElementStateArray> states;
    std::int32_t activeState = 1;
    std::int32_t inactiveState = 0;
    std::int32_t initState = 0;

    bool Activated() override;
    void SetActivated(bool value) override;
    std::int32_t State() override { return state; }
    // An index outside the states is ignored, and so is the current one.
    void SetState(std::int32_t value) override;
    // The state's description, else its number.
    std::string StateString() const;

    void Awake() override;

private:
    void Init();
    void ApplyState(std::int32_t index);

    std::int32_t state = 0;
    bool isInited = false;
};
