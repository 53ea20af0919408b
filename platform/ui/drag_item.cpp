#include "platform/ui/drag_item.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"

namespace ui {

void DragItem::Awake() { m_item = gameObject()->GetComponent<UIItem>(); }

// The finger is read from this frame's input rather than from the item, which the interface
// manager may update after this behaviour in the frame: no movement is lost either way.
void DragItem::Update() {
    if (m_item == nullptr || !m_item->IsHeld()) return;
    const UICamera* camera = UICamera::CameraFor(gameObject());
    if (camera == nullptr) return;
    const int32_t finger = m_item->Touch().fingerId;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId != finger) continue;
        if (touch.deltaPosition == engine::Vector2::zero()) return;
        const engine::Vector2 from = touch.position - touch.deltaPosition;
        engine::Vector3 move = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f}) -
                               camera->ScreenToWorldPoint({from.x, from.y, 0.0f});
        move.z = 0.0f;
        transform()->SetPosition(transform()->position() + move);
        return;
    }
}

KR_COMPONENT(DragItem);

}  // namespace ui
