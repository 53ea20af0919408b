// One flat list of behaviours for one frame hook (Update, LateUpdate, FixedUpdate, pending Start).
// Removal leaves a hole that the walk skips; holes are squeezed out after a walk once there are
// enough of them, keeping the order. Each behaviour remembers its place through the slot member
// named at construction. Owned by the Runtime; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourList {
public:
    explicit BehaviourList(int32_t Behaviour::*slot) : m_slot(slot) {}

    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    bool Contains(const Behaviour* behaviour) const;

    // Calls visit(b) for every behaviour present when the walk began and still present when its
    // turn comes; behaviours added meanwhile wait for the next walk.
    template <class Visit>
    void Walk(Visit&& visit) {
        ++m_walking;
        const size_t count = m_items.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* b = m_items[i]) {
                visit(b);
            }
        }
        --m_walking;
        MaybeCompact();
    }

    // Like Walk, and every visited behaviour leaves the list first (the pending-Start list).
    template <class Visit>
    void Drain(Visit&& visit) {
        ++m_walking;
        const size_t count = m_items.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* b = m_items[i]) {
                Remove(b);
                visit(b);
            }
        }
        --m_walking;
        MaybeCompact();
    }

    size_t size() const { return m_items.size() - m_holes; }

private:
    void MaybeCompact();

    int32_t Behaviour::*m_slot;
    std::vector<Behaviour*> m_items;
    size_t m_holes = 0;
    int m_walking = 0;
};

}  // namespace engine
