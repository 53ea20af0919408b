// The behaviours of one object that the world's collision and trigger reports go to, resolved
// when its components change (one added or removed) rather than searched for at every report of
// every pair. A collider holds one for its own object and one for its body's; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace physics {

class ContactHandlers {
public:
    // Calls `hook` on every live behaviour of `object` in component order, stopping when the object
    // goes; components added or removed by a hook shift the rest of the walk but never break it.
    template <class Hook>
    void Call(engine::GameObject* object, Hook&& hook) {
        if (object == nullptr) return;
        for (size_t i = 0;; ++i) {
            if (object->IsDestroyed() || !object->activeInHierarchy()) return;
            if (!Current(*object)) Resolve(*object);
            if (i >= m_behaviours.size()) return;
            engine::Behaviour& behaviour = *m_behaviours[i];
            if (!behaviour.IsDestroyed() && behaviour.isActiveAndEnabled()) hook(behaviour);
        }
    }

    // Resolves ahead of the first report, when the collider joins the world, so that report finds
    // its list made.
    void Prepare(const engine::GameObject* object) {
        if (object != nullptr && !Current(*object)) Resolve(*object);
    }

private:
    // Components are only ever appended, each with an id never used again, and a removal shortens
    // the list: the same object, count and last id mean the same components.
    bool Current(const engine::GameObject& object) const {
        const int count = object.componentCount();
        return object.GetInstanceID() == m_objectId && count == m_componentCount &&
               object.GetComponentAt(count - 1)->GetInstanceID() == m_lastComponentId;
    }
    void Resolve(const engine::GameObject& object);

    int64_t m_objectId = 0;
    int m_componentCount = 0;
    int64_t m_lastComponentId = 0;
    std::vector<engine::Behaviour*> m_behaviours;
};

}  // namespace physics
