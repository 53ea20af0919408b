// `Kroval::ScreenControls::BaseScreenControl`: a reusable on-screen button. It wraps an interface
// item and its sprite, is enabled while its object is active and active until code deactivates
// it, shows `colorNormalState` only while both hold (else `colorDisabledState`), tells its
// listeners each change of that combined state, and computes its touch rectangle once, at its
// first activation. A component; main thread only.
#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"

namespace ui {
class BaseSprite;
class UIItem;
}  // namespace ui

namespace Kroval::ScreenControls {

class BaseScreenControl : public engine::Behaviour {
public:
    engine::Ref<ui::UIItem> uiItem;
    engine::Ref<ui::BaseSprite> controlSprite;
    float areaExtendQualifier = 0.07f;
    engine::Color colorNormalState = engine::Color::white();
    engine::Color colorDisabledState = engine::Color::white();
    bool m_isDebugEnabled = true;

    // The control and its new combined state.
    engine::Event<BaseScreenControl*, bool> StateChangedAction;

    bool IsPressed() const;
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool value);
    // Active and enabled.
    bool IsActive() const { return m_isActive && m_isEnabled; }
    // While disabled only stores the value.
    void SetActive(bool value);
    void Activate();
    void Deactivate();
    // The touch rectangle in screen pixels.
    engine::Rect Area() const { return m_area; }
    void SetArea(engine::Rect value) { m_area = value; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // At the first activation, and at each later one while it failed.
    virtual void Init();
    virtual void Destroyed();
    virtual void Enabled();
    virtual void Disabled();
    virtual void OnStateChanged();
    // The item's notices; derived controls add behaviour.
    virtual void OnDown();
    virtual void OnUp();
    virtual void OnClick();
    virtual void OnRelease();
    // Only while `m_isDebugEnabled`.
    virtual void Log(std::string_view message);

private:
    void ComputeArea();

    engine::Rect m_area;
    bool m_isInitialized = false;
    bool m_isEnabled = false;
    bool m_isActive = true;
};

}  // namespace Kroval::ScreenControls
