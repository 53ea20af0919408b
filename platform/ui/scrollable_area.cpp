/*
 * Scrolls content by a value that swipes, the scroll bar and callers all change through SetValue.
 * That places the content, hands the value to the bar and then raises OnScroll; a change on the
 * bar comes back through OnBarScroll into the same method. A swipe starts with the background
 * item's down notice, advances in Update and ends on release or when the behaviour is disabled.
 */
#include "platform/ui/scrollable_area.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"

namespace ui {

void ScrollableArea::SetValue(float value) {
    const float clamped = engine::Mathf::Clamp01(value);
    // This ends the circle between area and bar: the bar's notice calls back with the value
    // already stored, and nothing more happens. The member must therefore be assigned before the
    // bar is told.
    if (clamped == m_value) return;
    m_value = clamped;
    PlaceContent();
    if (Scrollbar* bar = scrollBar.Get()) bar->SetValue(m_value);
    OnScroll.Invoke(this);
}

void ScrollableArea::SetContentLength(float length) {
    m_contentLength = std::max(0.0f, length);
    PlaceContent();
}

void ScrollableArea::SetVisibleAreaLength(float length) {
    m_visibleAreaLength = std::max(0.0f, length);
    PlaceContent();
}

void ScrollableArea::PlaceContent() {
    engine::GameObject* content = contentContainer.Get();
    if (content == nullptr) return;
    // With content 30, visible length 10 and value 0.25 the content moves 5 units. Content shorter
    // than the visible area does not move.
    const float travel = std::max(0.0f, m_contentLength - m_visibleAreaLength) * m_value;
    engine::Vector3 p = content->transform()->localPosition();
    // Vertical content starts at the top and moves up; horizontal content moves left.
    if (scrollAxes == Axes::YAxis) p.y = travel;
    else p.x = -travel;
    content->transform()->SetLocalPosition(p);
}

// OnDisable removes these same object and method pairs from whatever the references hold at that
// time, so change backgroundUIItem or scrollBar only while disabled.
void ScrollableArea::OnEnable() {
    if (UIItem* item = backgroundUIItem.Get()) {
        item->OnDown.Add({this, &ScrollableArea::OnBackgroundDown});
        item->OnRelease.Add({this, &ScrollableArea::OnBackgroundRelease});
    }
    if (Scrollbar* bar = scrollBar.Get()) bar->OnScroll.Add({this, &ScrollableArea::OnBarScroll});
}

void ScrollableArea::OnDisable() {
    if (UIItem* item = backgroundUIItem.Get()) {
        item->OnDown.Remove({this, &ScrollableArea::OnBackgroundDown});
        item->OnRelease.Remove({this, &ScrollableArea::OnBackgroundRelease});
    }
    if (Scrollbar* bar = scrollBar.Get()) bar->OnScroll.Remove({this, &ScrollableArea::OnBarScroll});
    // No release notice arrives once the handlers are removed. A press left set would make the
    // next down notice after enabling be ignored.
    m_pressed = false;
    m_swiping = false;
}

void ScrollableArea::OnBackgroundDown() {
    if (m_pressed) return;  // back over the item during the same press
    m_pressed = true;
    m_swiping = false;
    // Starting from the present touch makes the first Update count only movement made after the
    // press.
    m_lastTouch = backgroundUIItem->Touch().position;
}

void ScrollableArea::OnBackgroundRelease() {
    m_pressed = false;
    m_swiping = false;
}

void ScrollableArea::OnBarScroll(Scrollbar* bar) { SetValue(bar->Value()); }

void ScrollableArea::Update() {
    const UIItem* item = backgroundUIItem.Get();
    if (!m_pressed || item == nullptr || !item->IsHeld()) return;
    const engine::Vector2 now = item->Touch().position;
    const engine::Vector2 delta = now - m_lastTouch;
    // Stored before the early return below, so movement made while nothing can scroll is not
    // applied later as a jump.
    m_lastTouch = now;
    const float range = m_contentLength - m_visibleAreaLength;
    const UICamera* camera = UICamera::CameraFor(item->gameObject());
    if (range <= 0.0f || camera == nullptr || delta == engine::Vector2::zero()) return;
    // The sign makes the content follow the finger: upwards raises a vertical value, leftwards a
    // horizontal one. Moving 20 pixels at 0.05 units each is 1 unit, which over a range of 20 adds
    // 0.05.
    const float units = (scrollAxes == Axes::YAxis ? delta.y : -delta.x) * camera->UnitsPerPixel();
    // Stays set while the finger rests, until the release or a disable.
    m_swiping = true;
    SetValue(m_value + units / range);
}

// The lengths are registered but the value is not.
const bool ScrollableArea::s_registered = engine::ComponentRegistry::RegisterClass<ScrollableArea, void>(
    engine::ComponentRegistry::Kind::Component, "ScrollableArea",
    {engine::MakeField("scrollAxes", &ScrollableArea::scrollAxes),
     engine::MakeField("contentContainer", &ScrollableArea::contentContainer),
     engine::MakeField("backgroundUIItem", &ScrollableArea::backgroundUIItem),
     engine::MakeField("scrollBar", &ScrollableArea::scrollBar),
     engine::MakeField("contentLength", &ScrollableArea::m_contentLength),
     engine::MakeField("visibleAreaLength", &ScrollableArea::m_visibleAreaLength)});

}  // namespace ui
