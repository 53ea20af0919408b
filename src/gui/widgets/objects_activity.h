// `ObjectsActivity`: switches objects held by reference (or the objects of components held by
// reference) through `MiscTools::SetObjectsActivity`, so the title's rules for switching apply
// here too. The buffer of live objects keeps its capacity, so repeated switching allocates
// nothing. A member of its user; main thread only.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class ObjectsActivity {
public:
    template <class T>
    void Set(const std::vector<engine::Ref<T>>& objects, bool active) {
        m_live.clear();
        for (const engine::Ref<T>& object : objects) {
            if (object) m_live.push_back(ObjectOf(*object));
        }
        Apply(active);
    }

private:
    static engine::GameObject* ObjectOf(engine::GameObject& object) { return &object; }
    static engine::GameObject* ObjectOf(engine::Component& component) { return component.gameObject(); }
    void Apply(bool active);

    std::vector<engine::GameObject*> m_live;
};
