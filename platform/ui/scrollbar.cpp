/*
 * Turns the holding finger's place on the bar into a value from 0 to 1 along one local axis of the
 * item's hit box. Touches and callers share SetValue, which stores the clamped value before
 * raising OnScroll and stays silent when nothing changed, so a listener may set the same value
 * again without a loop.
 */
#include "platform/ui/scrollbar.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"

namespace ui {

void Scrollbar::SetValue(float value) {
    const float clamped = engine::Mathf::Clamp01(value);
    if (clamped == m_value) return;
    m_value = clamped;
    OnScroll.Invoke(this);
}

void Scrollbar::Update() {
    const UIItem* item = barUIItem.Get();
    if (item == nullptr || !item->IsHeld()) return;
    const HitBox* box = item->hitBox();
    const UICamera* camera = UICamera::CameraFor(item->gameObject());
    if (box == nullptr || camera == nullptr) return;
    const engine::Vector2 p = item->Touch().position;
    const engine::Vector3 local = box->transform()->InverseTransformPoint(camera->ScreenToWorldPoint({p.x, p.y, 0.0f}));
    const float along = horizontal ? local.x - box->center.x : local.y - box->center.y;
    const float length = horizontal ? box->size.x : box->size.y;
    // Distance is measured from the centre, hence the half: 1 along a length of 4 gives 0.75. A
    // touch past either end is clamped, and a zero length leaves the value alone.
    if (length != 0.0f) SetValue(along / length + 0.5f);
}

KR_COMPONENT(Scrollbar, KR_FIELD(barUIItem), KR_FIELD(horizontal));

}  // namespace ui
