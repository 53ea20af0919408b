/*
 * Reports, once per contact, which other rows of the page this row's area has run into. Each frame
 * first forgets the contacts that ended, then looks for new ones, so an area that leaves and
 * returns is reported again.
 */
#include "src/progression/scores_item_collision.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/progression/scores_page.h"

KR_COMPONENT(ScoresItemCollision, KR_FIELD(size));

bool ScoresItemCollision::Overlaps(const ScoresItemCollision& other) const {
    const engine::Vector3 a = transform()->position();
    const engine::Vector3 b = other.transform()->position();
    const engine::Vector3 scaleA = transform()->lossyScale();
    const engine::Vector3 scaleB = other.transform()->lossyScale();
    const float halfWidths = (std::abs(size.x * scaleA.x) + std::abs(other.size.x * scaleB.x)) * 0.5f;
    const float halfHeights = (std::abs(size.y * scaleA.y) + std::abs(other.size.y * scaleB.y)) * 0.5f;
    // Strict comparison: two areas 100 wide overlap in x while their centres are less than 100
    // apart, not at exactly 100.
    return std::abs(a.x - b.x) < halfWidths && std::abs(a.y - b.y) < halfHeights;
}

bool ScoresItemCollision::WasTouching(const ScoresItemCollision* other) const {
    return std::find(m_touching.begin(), m_touching.end(), other) != m_touching.end();
}

void ScoresItemCollision::LateUpdate() {
    if (CollisionEnter.empty()) return;
    if (!m_page) {
        m_page = gameObject()->GetComponentInParent<ScoresPage>();
        if (!m_page) return;
        m_touching.reserve(m_page->PageItems().size());
    }
    // Areas that stopped overlapping (or went away) may be entered again later.
    std::erase_if(m_touching, [&](const ScoresItemCollision* area) {
        // The remembered pointer is only compared until a row of the page is found to own it, so
        // the area of a removed row is dropped without being read.
        for (const engine::Ref<ScoresItem>& row : m_page->PageItems()) {
            if (row && row->CollisionHandler() == area) return !area->gameObject()->activeInHierarchy() || !Overlaps(*area);
        }
        return true;
    });
    for (const engine::Ref<ScoresItem>& row : m_page->PageItems()) {
        ScoresItemCollision* other = row ? row->CollisionHandler() : nullptr;
        if (other == nullptr || other == this || !other->gameObject()->activeInHierarchy()) continue;
        if (WasTouching(other) || !Overlaps(*other)) continue;
        m_touching.push_back(other);
        CollisionEnter.Invoke(other);
        // A listener may end its interest or take the page away during the call, so both are
        // checked before going on.
        if (!m_page || CollisionEnter.empty()) return;
    }
}

// Areas that still overlap when this one is enabled again count as new contacts.
void ScoresItemCollision::OnDisable() { m_touching.clear(); }
