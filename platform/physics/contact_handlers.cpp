/*
 * Rebuilds the cached behaviour list together with the three keys that `Current` compares.
 */
#include "platform/physics/contact_handlers.h"

namespace physics {

void ContactHandlers::Resolve(const engine::GameObject& object) {
    m_objectId = object.GetInstanceID();
    m_componentCount = object.componentCount();
    // Needs at least one component on the object.
    m_lastComponentId = object.GetComponentAt(m_componentCount - 1)->GetInstanceID();
    m_behaviours.clear();
    m_behaviours.reserve(static_cast<size_t>(m_componentCount));
    for (int i = 0; i < m_componentCount; ++i) {
        // Other components are left out of the list but still count in m_componentCount.
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(object.GetComponentAt(i))) m_behaviours.push_back(behaviour);
    }
}

}  // namespace physics
