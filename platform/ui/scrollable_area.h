// A scroll area of the toolkit: a content container longer than the visible area, moved along one
// axis by a value from 0 (start) to 1 (end) over the length (content length - visible length). A
// swipe on the background item scrolls it; the scroll bar, when set, follows the value and drives
// it. Scroll notices are raised on every change of the value. A behaviour; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"

namespace ui {

class Scrollbar;
class UIItem;

class ScrollableArea : public engine::Behaviour {
public:
    enum class Axes : int32_t { XAxis, YAxis };

    Axes scrollAxes = Axes::YAxis;
    engine::Ref<engine::GameObject> contentContainer;
    engine::Ref<UIItem> backgroundUIItem;
    engine::Ref<Scrollbar> scrollBar;
    engine::Event<ScrollableArea*> OnScroll;

    float Value() const { return m_value; }
    // Clamped to 0..1; moves the content and the scroll bar.
    void SetValue(float value);
    float ContentLength() const { return m_contentLength; }
    // Negative lengths are taken as 0; the content is placed again for the same value.
    void SetContentLength(float length);
    float VisibleAreaLength() const { return m_visibleAreaLength; }
    void SetVisibleAreaLength(float length);
    // A swipe on the background is moving the content now.
    bool IsSwipeScrollingInProgress() const { return m_swiping; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaceContent();
    void OnBackgroundDown();
    void OnBackgroundRelease();
    void OnBarScroll(Scrollbar* bar);

    float m_value = 0.0f;
    float m_contentLength = 0.0f;
    float m_visibleAreaLength = 1.0f;
    bool m_pressed = false;
    bool m_swiping = false;
    engine::Vector2 m_lastTouch;
    static const bool s_registered;
};

}  // namespace ui
