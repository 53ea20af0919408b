// A thing in the world: name, tag, layer 0..31, its own active flag and the one it has through its
// parents, a Transform (always its first component) and its other components. Made with Create
// (a root of the Runtime) and ended with Object::Destroy; parents own their children and take them
// along when destroyed. Activation changes run the OnEnable/OnDisable hooks synchronously, and
// only for objects whose state in the hierarchy changes. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/behaviour_hooks.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace engine {

class GameObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    // A new active root object with a transform at the origin. Needs a running Runtime.
    static GameObject* Create(std::string name = "New Game Object");
    // The active object at a "/"-separated path of names ("Root/Child"); a leading "/" asks for a
    // root. Without a "/" the first active object of that name anywhere. Null when none.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    Transform* transform() const { return m_transform; }

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    int layer() const { return m_layer; }
    // Layers outside 0..31 are refused with a logged error.
    void SetLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool value);

    // Adds a component. On an object active in the hierarchy a behaviour gets Awake and OnEnable
    // before this returns, and Start at the beginning of the next frame. Null when the component
    // destroyed itself meanwhile.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "an object has exactly one transform");
        return static_cast<T*>(Attach(std::make_unique<T>(), HookMaskOf<T>()));
    }
    // For factories that know the hook mask of the class they make (see HookMaskOf).
    Component* Attach(std::unique_ptr<Component> component, uint8_t hookMask);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // This object first, then its children depth-first in order; inactive objects are skipped
    // unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < m_transform->childCount(); ++i) {
            if (T* t = m_transform->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = m_transform; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(m_components.size()); }
    Component* GetComponentAt(int index) const { return m_components[static_cast<size_t>(index)].get(); }

private:
    friend class Runtime;
    friend class Transform;

    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        for (int i = 0; i < m_transform->childCount(); ++i) {
            m_transform->GetChild(i)->gameObject()->CollectInChildren(found, includeInactive);
        }
    }

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    size_t m_registrySlot = 0;  // place in the Runtime's list of all objects
};

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

}  // namespace engine
