/*
 * Keeps each behaviour's index in its slot member in step with m_items, so adding, removing and
 * membership tests need no search. Removing only nulls the entry, because a running walk holds an
 * index into the vector.
 */
#include "platform/engine/behaviour_list.h"

#include "platform/engine/behaviour.h"

namespace engine {

void BehaviourList::Add(Behaviour* behaviour) {
    if (behaviour->*m_slot >= 0) {
        return;
    }
    behaviour->*m_slot = static_cast<int32_t>(m_items.size());
    m_items.push_back(behaviour);
}

void BehaviourList::Remove(Behaviour* behaviour) {
    const int32_t slot = behaviour->*m_slot;
    if (slot < 0) {
        return;
    }
    m_items[static_cast<size_t>(slot)] = nullptr;
    behaviour->*m_slot = -1;
    ++m_holes;
}

bool BehaviourList::Contains(const Behaviour* behaviour) const { return behaviour->*m_slot >= 0; }

// With 2 holes, a list of 8 entries is squeezed and one of 9 is not. Nested walks count in
// m_walking, so entries stay put until the outermost ends.
void BehaviourList::MaybeCompact() {
    // Squeezing costs a pass over the list: do it once holes are a quarter of it.
    if (m_walking > 0 || m_holes == 0 || m_holes * 4 < m_items.size()) {
        return;
    }
    size_t kept = 0;
    for (Behaviour* b : m_items) {
        if (b != nullptr) {
            b->*m_slot = static_cast<int32_t>(kept);
            m_items[kept++] = b;
        }
    }
    m_items.resize(kept);
    m_holes = 0;
}

}  // namespace engine
