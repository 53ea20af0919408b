// A clickable interface item: the toolkit's touch target. The interface manager routes a touch (or
// the mouse) to the topmost item under it and this item raises its notices, each in two forms,
// without and with the item: down when a touch presses it (or comes back over it), up when the
// touch leaves it or lifts, click when the touch lifts over it, release when the pressing touch
// lifts anywhere; hover over and out follow the pointer while multi-touch is off. An item needs a
// `HitBox` on its object and receives nothing while disabled or inactive. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/input.h"

namespace ui {

class HitBox;

class UIItem : public engine::Behaviour {
public:
    engine::Event<> OnDown;
    engine::Event<> OnUp;
    engine::Event<> OnClick;
    engine::Event<> OnRelease;
    engine::Event<> OnHoverOver;
    engine::Event<> OnHoverOut;
    engine::Event<UIItem*> OnDownUIItem;
    engine::Event<UIItem*> OnUpUIItem;
    engine::Event<UIItem*> OnClickUIItem;
    engine::Event<UIItem*> OnReleaseUIItem;
    engine::Event<UIItem*> OnHoverOverUIItem;
    engine::Event<UIItem*> OnHoverOutUIItem;

    // Held by a touch that is over it now.
    bool IsPressed() const { return m_pressed; }
    // The touch that holds the item (screen pixels); the last one after it lifted.
    const engine::Touch& Touch() const { return m_touch; }
    bool IsHeld() const { return m_pointerId != kNoPointer; }
    HitBox* hitBox() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIManager;
    static constexpr int32_t kNoPointer = INT32_MIN;

    void Down();
    void Up();
    void Click();
    void Release();
    void HoverOver();
    void HoverOut();

    engine::Touch m_touch;
    int32_t m_pointerId = kNoPointer;
    bool m_pressed = false;
};

}  // namespace ui
