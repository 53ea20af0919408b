// The object side of the Runtime: creation, activation and destruction with their hooks.
#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/runtime_busy_scope.h"

namespace engine {

namespace {

// Logging the exception here lets the activation or destruction that called the hook finish its
// remaining steps.
template <class Hook>
void RuntimeObjectsCallHook(Behaviour& behaviour, Hook hook) {
    try {
        (behaviour.*hook)();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

Behaviour* AsBehaviour(Component* component) { return dynamic_cast<Behaviour*>(component); }

}  // namespace

GameObject* Runtime::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Must equal the index that push_back fills next: DestroyGameObject uses it to find the owning
    // pointer without a search.
    raw->m_registrySlot = m_objects.size();
    m_objects.push_back(std::move(object));
    m_roots.push_back(raw->transform());
    return raw;
}

// Returns null when the owner is being destroyed, and the rejected component is then freed with
// its unique_ptr.
Component* Runtime::AttachComponent(GameObject& owner, std::unique_ptr<Component> component, uint8_t hookMask) {
    if (owner.IsDestroyed() || owner.m_dying) {
        Debug::LogError(fmt::format("Can't add a component to '{0}': it is being destroyed", owner.name()));
        return nullptr;
    }
    BusyScope busy(*this);
    Component* raw = component.get();
    raw->m_gameObject = &owner;
    owner.m_components.push_back(std::move(component));
    if (Behaviour* behaviour = AsBehaviour(raw)) {
        // Must be set before reconciling, which may call Register, and Register picks the lists
        // from this mask.
        behaviour->m_hooks = hookMask;
        ReconcileBehaviour(*behaviour);
    }
    // A component that destroyed itself in Awake is freed as this call returns.
    return raw->IsDestroyed() ? nullptr : raw;
}

// Until Start has run the behaviour goes only to m_starts; RunStarts then sets m_started and calls
// this again to fill the lists named in its hook mask.
void Runtime::Register(Behaviour& behaviour) {
    if (!behaviour.m_started) {
        m_starts.Add(&behaviour);
        return;
    }
    if (behaviour.m_hooks & kHookUpdate) m_updates.Add(&behaviour);
    if (behaviour.m_hooks & kHookLateUpdate) m_lateUpdates.Add(&behaviour);
    if (behaviour.m_hooks & kHookFixedUpdate) m_fixedUpdates.Add(&behaviour);
}

// Tries all four lists although a behaviour is usually in only some of them, so Remove has to
// accept one that is absent.
void Runtime::Unregister(Behaviour& behaviour) {
    m_starts.Remove(&behaviour);
    m_updates.Remove(&behaviour);
    m_lateUpdates.Remove(&behaviour);
    m_fixedUpdates.Remove(&behaviour);
}

// Compares what the behaviour should be with m_live and sends the hooks for the difference; a call
// that finds nothing changed sends none. Each flag is set before its hook, so a hook that leads
// back here sees the new state and is not sent twice.
void Runtime::ReconcileBehaviour(Behaviour& behaviour) {
    GameObject& object = *behaviour.gameObject();
    if (object.m_activeInHierarchy && !behaviour.m_dying) {
        if (!behaviour.m_awoken) {
            behaviour.m_awoken = true;
            RuntimeObjectsCallHook(behaviour, &Behaviour::Awake);
        }
        // Awake may have changed any of these.
        if (object.m_activeInHierarchy && behaviour.m_enabled && !behaviour.m_live && !behaviour.m_dying) {
            // If OnEnable disables the behaviour, the nested call finds it live, unregisters it
            // and sends OnDisable.
            behaviour.m_live = true;
            Register(behaviour);
            RuntimeObjectsCallHook(behaviour, &Behaviour::OnEnable);
            return;
        }
        // A behaviour that disabled itself in Awake was never live, so it leaves here with neither
        // OnEnable nor OnDisable.
        if (behaviour.m_enabled || !behaviour.m_live) return;  // a disabled behaviour on an active object stops below
    }
    if (behaviour.m_live) {
        behaviour.m_live = false;
        Unregister(behaviour);
        RuntimeObjectsCallHook(behaviour, &Behaviour::OnDisable);
    }
}

void Runtime::ReconcileObject(GameObject& object) {
    // By index: hooks may add components.
    for (size_t i = 0; i < object.m_components.size() && !object.IsDestroyed(); ++i) {
        if (Behaviour* behaviour = AsBehaviour(object.m_components[i].get())) {
            ReconcileBehaviour(*behaviour);
            // Routines stop when the object goes inactive; disabling just the behaviour does not
            // stop them here.
            if (!object.m_activeInHierarchy) {
                m_routines.StopAll(behaviour);
            }
        }
    }
}

// Updates the flags of the whole subtree before any hook runs, so hooks see a consistent tree.
// Children whose state stays the same are not entered: when a parent is switched on, a child with
// m_activeSelf false stays inactive, and so does everything below it.
void Runtime::CollectTransitions(GameObject& object, bool active) {
    object.m_activeInHierarchy = active;
    m_scratch.push_back(&object);
    for (Transform* child : object.transform()->m_children) {
        GameObject& c = *child->gameObject();
        const bool childActive = active && c.m_activeSelf && !c.m_dying;
        if (childActive != c.m_activeInHierarchy) {
            CollectTransitions(c, childActive);
        }
    }
}

void Runtime::RefreshActivation(GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    const Transform* parent = object->transform()->parent();
    const bool parentActive = parent == nullptr || parent->gameObject()->m_activeInHierarchy;
    // m_dying counts as inactive, which is how DestroyGameObject gets OnDisable sent through this
    // same path.
    const bool active = parentActive && object->m_activeSelf && !object->m_dying;
    if (active == object->m_activeInHierarchy) {
        return;
    }
    BusyScope busy(*this);
    const size_t begin = m_scratch.size();
    CollectTransitions(*object, active);
    const size_t end = m_scratch.size();
    for (size_t i = begin; i < end; ++i) {
        GameObject& o = *m_scratch[i];
        // A hook of an earlier object may have destroyed this one; the busy scope keeps its
        // memory, so the flag can still be read.
        if (!o.IsDestroyed()) {
            ReconcileObject(o);
        }
    }
    m_scratch.resize(begin);
}

// Takes every descendant, active or not, with each parent before its children.
void Runtime::PushSubtree(GameObject& object) {
    m_scratch.push_back(&object);
    for (Transform* child : object.transform()->m_children) {
        PushSubtree(*child->gameObject());
    }
}

void Runtime::Destroy(Object* object, float delay) {
    if (object->IsDestroyed() || object->m_destroyQueued) {
        return;
    }
    if (delay > 0.0f) {
        // A delay of 0.5 asked for at frame time 2.0 is due at 2.5 and is carried out by the first
        // RunDestroys whose frame time has reached that.
        m_delayedDestroys.push_back(DelayedDestroy{Ref<Object>(object), m_clock.frameTime() + ToMicros(delay)});
        return;
    }
    // Keeps a second undelayed request in the same frame from queueing the object twice.
    object->m_destroyQueued = true;
    m_pendingDestroys.emplace_back(object);
}

void Runtime::DestroyImmediate(Object* object) {
    // The m_dying test ends the recursion when an OnDestroy hook destroys its own object again.
    if (object->IsDestroyed() || object->m_dying) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(*component);
    } else {
        Debug::LogError(fmt::format("Can't destroy '{0}': only objects and their components can be", object->name()));
    }
}

void Runtime::DestroyGameObject(GameObject& object) {
    BusyScope busy(*this);
    // Has to come before RefreshActivation, which would otherwise find nothing changed and send no
    // OnDisable.
    object.m_dying = true;
    // OnDisable through the subtree, as for a deactivation.
    RefreshActivation(&object);

    const size_t begin = m_scratch.size();
    // Collects the full subtree, since inactive objects got no OnDisable above but their awoken
    // behaviours are still owed OnDestroy.
    PushSubtree(object);
    const size_t end = m_scratch.size();
    for (size_t i = begin; i < end; ++i) {
        GameObject& o = *m_scratch[i];
        o.m_dying = true;
        for (size_t k = 0; k < o.m_components.size() && !o.IsDestroyed(); ++k) {
            Behaviour* behaviour = AsBehaviour(o.m_components[k].get());
            if (behaviour != nullptr && !behaviour->m_dying) {
                // Marked before the hook, so a nested destroy passes over this behaviour and
                // OnDestroy is sent once.
                behaviour->m_dying = true;
                m_routines.StopAll(behaviour);
                if (behaviour->m_awoken) {
                    RuntimeObjectsCallHook(*behaviour, &Behaviour::OnDestroy);
                }
            }
        }
    }
    m_scratch.resize(begin);
    if (object.IsDestroyed()) {
        return;  // an OnDestroy destroyed it already
    }

    // Unlink from the tree, then retire the subtree as it is now (OnDestroy may have changed it).
    std::vector<Transform*>& siblings = object.transform()->Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), object.transform()));
    object.transform()->m_parent = nullptr;
    PushSubtree(object);
    for (size_t i = begin; i < m_scratch.size(); ++i) {
        GameObject& o = *m_scratch[i];
        for (auto& component : o.m_components) {
            // Done after all the hooks, so an invoke that was scheduled in OnDestroy is cancelled
            // too.
            if (Behaviour* behaviour = AsBehaviour(component.get()); behaviour != nullptr && behaviour->m_hasInvokes) {
                m_invokes.Cancel(behaviour, {});
            }
            component->CutLifeline();
        }
        o.CutLifeline();
        // Swap-remove from the list of all objects; the memory waits in the graveyard.
        const size_t slot = o.m_registrySlot;
        std::unique_ptr<GameObject> owned = std::move(m_objects[slot]);
        // With five objects and slot 1 going, the object from slot 4 moves to slot 1 and its
        // m_registrySlot becomes 1. When the last slot goes there is nothing to move.
        if (slot + 1 != m_objects.size()) {
            m_objects[slot] = std::move(m_objects.back());
            m_objects[slot]->m_registrySlot = slot;
        }
        m_objects.pop_back();
        m_graveyard.push_back(std::move(owned));
    }
    m_scratch.resize(begin);
}

void Runtime::DestroyComponent(Component& component) {
    GameObject& owner = *component.gameObject();
    if (&component == owner.transform()) {
        Debug::LogError(fmt::format("Can't destroy the transform of '{0}'; destroy the object instead", owner.name()));
        return;
    }
    BusyScope busy(*this);
    // Set first, so reconciling takes the disabling path and does not awaken or enable the
    // component.
    component.m_dying = true;
    if (Behaviour* behaviour = AsBehaviour(&component)) {
        ReconcileBehaviour(*behaviour);  // OnDisable when it was live
        m_routines.StopAll(behaviour);
        if (behaviour->m_awoken) {
            RuntimeObjectsCallHook(*behaviour, &Behaviour::OnDestroy);
        }
        if (behaviour->m_hasInvokes) {
            m_invokes.Cancel(behaviour, {});
        }
    }
    // OnDestroy may have destroyed the owner, which retires this component with it; the owner's
    // list must not be touched again then.
    if (component.IsDestroyed()) {
        return;
    }
    component.CutLifeline();
    auto& list = owner.m_components;
    // Looked up only now, because the hooks may have added or removed components and shifted the
    // positions.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    m_graveyard.push_back(std::move(*it));
    list.erase(it);
}

void Runtime::RunDestroys() {
    const Micros now = m_clock.frameTime();
    for (DelayedDestroy& d : m_delayedDestroys) {
        if (d.due <= now && d.target) {
            // A delay of 0 appends to m_pendingDestroys only, so the list being walked does not
            // change. Clearing the target lets the erase below drop the entry, along with those
            // whose object is already gone.
            Destroy(d.target.Get(), 0.0f);
            d.target = nullptr;
        }
    }
    std::erase_if(m_delayedDestroys, [](const DelayedDestroy& d) { return !d.target; });
    // OnDestroy may ask for more destroys: they are appended and handled in this same pass.
    for (size_t i = 0; i < m_pendingDestroys.size(); ++i) {
        if (Object* object = m_pendingDestroys[i].Get()) {
            DestroyImmediate(object);
        }
    }
    m_pendingDestroys.clear();
}

void Runtime::FlushGraveyard() {
    // Destructors may ask for more destroys; those land in the graveyard again.
    while (!m_graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        // Destructors run from the local list, so whatever they retire goes into m_graveyard
        // without changing the vector being cleared.
        dead.swap(m_graveyard);
        dead.clear();
    }
}

}  // namespace engine
