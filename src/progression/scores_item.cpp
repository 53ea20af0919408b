/*
 * Makes row objects from templates and gives each row its press item and layout when it wakes. The
 * header's Create copies the template through Instantiate, looks for the wanted row kind on the
 * copy and reports a mismatch through LogWrongTemplate.
 */
#include "src/progression/scores_item.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/progression/scores_item_collision.h"

KR_COMPONENT(ScoresItem, KR_FIELD(colorNamePlace), KR_FIELD(colorName), KR_FIELD(deltaParent), KR_FIELD(lblDelta),
             KR_FIELD(collisionHandler));

ScoresItemCollision* ScoresItem::CollisionHandler() const { return collisionHandler.Get(); }

// Limited on reading, while the setter stores the raw value: 1.3 reads as 1 and -0.2 as 0.
float ScoresItem::ScrollPosition() const { return std::clamp(m_scrollPosition, 0.0f, 1.0f); }

void ScoresItem::Awake() {
    m_uiItem = gameObject()->GetComponent<ui::UIItem>();
    m_layout = gameObject()->GetComponent<ui::UILayout>();
}

engine::GameObject* ScoresItem::Instantiate(engine::Transform& parent, const engine::ObjectTemplate& row) {
    engine::GameObject* made = engine::Instantiate(row, &parent);
    if (made == nullptr) return nullptr;
    // Replaces whatever position and scale the copy came with.
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    made->transform()->SetLocalScale(engine::Vector3::one());
    return made;
}

void ScoresItem::LogWrongTemplate(const engine::GameObject& made) {
    engine::Debug::LogError("The row template " + made.name() + " has no row of the page's kind");
}
