/*
 * Walks the children in order with a running offset that gives each item its position and, at the
 * end, the column's length.
 */
#include "src/gui/uni_aligner.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/gui/i_item.h"

KR_COMPONENT(UniAligner, KR_FIELD(spacing));

void UniAligner::Align() {
    float y = 0.0f;
    bool first = true;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        const IItem* item = child->gameObject()->GetComponent<IItem>();
        if (item == nullptr) continue;
        // The gap goes before every item but the first. With spacing 10 and heights 40 and 60, the
        // items land at 0 and -50 and the length is 110.
        if (!first) y += spacing;
        first = false;
        child->SetLocalPosition(engine::Vector3{0.0f, -y, 0.0f});
        y += item->GetSize().y;
    }
    m_length = y;
}
