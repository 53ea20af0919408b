/*
 * Moves one spinner object between parents: `Awake` records the home parent, `Show` may lend the
 * spinner to another, and `Hide` brings it back.
 */
#include "src/gui/waiting_indicator_base.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

KR_COMPONENT(WaitingIndicatorBase);

void WaitingIndicatorBase::Awake() {
    // Without a parent the reference stays empty, and a `Show` without a target then leaves the
    // spinner where it is.
    if (engine::Transform* parent = transform()->parent()) m_defaultParent = parent->gameObject();
}

void WaitingIndicatorBase::Show(engine::Transform* parent, std::optional<engine::Vector3> localPosition) {
    engine::Transform* target = parent;
    if (target == nullptr && m_defaultParent) target = m_defaultParent->transform();
    // Reparenting is skipped when the spinner already sits under the target.
    if (target != nullptr && transform()->parent() != target) transform()->SetParent(target, false);
    if (localPosition) transform()->SetLocalPosition(*localPosition);
    gameObject()->SetActive(true);
}

void WaitingIndicatorBase::Hide() {
    // If the home parent is gone, the spinner is only hidden. No local position is set here, so
    // one given to `Show` is not undone by this method itself.
    engine::Transform* home = m_defaultParent ? m_defaultParent->transform() : nullptr;
    if (home != nullptr && transform()->parent() != home) transform()->SetParent(home, false);
    gameObject()->SetActive(false);
}

bool WaitingIndicatorBase::IsShown() const { return gameObject()->activeSelf(); }
