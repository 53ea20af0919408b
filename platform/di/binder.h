// The fluent form of one binding: `Bind<I>().To<T>().AsSingle().NonLazy()` and the like. Each
// call writes the binding record its context owns; `To` comes first (it picks the concrete type
// and resets the source), the rest in any order.
// A short-lived value used while an installer runs; main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/di/binding.h"
#include "platform/di/injector.h"
#include "platform/di/scene_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace di {

template <class I, class T>
class Binder {
public:
    // Starts with the concrete type T, made new (when it can be) in transient scope.
    explicit Binder(Binding& binding) : m_binding(&binding) {
        binding.concrete = typeid(T);
        binding.upcast = [](const std::shared_ptr<void>& concrete) -> std::shared_ptr<void> {
            std::shared_ptr<I> contract = std::static_pointer_cast<T>(concrete);
            return contract;
        };
        // Components have no default source: they need an object.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      !std::is_base_of_v<engine::Component, T>) {
            FromNew();
        } else {
            binding.create = nullptr;
        }
    }

    template <class U>
        requires std::derived_from<U, I>
    Binder<I, U> To() {
        return Binder<I, U>(*m_binding);
    }

    Binder& WithId(std::string id) {
        m_binding->id = std::move(id);
        return *this;
    }

    // A new T made by the context and injected.
    Binder& FromNew()
        requires(std::is_default_constructible_v<T> && !std::is_base_of_v<engine::Component, T>)
    {
        m_binding->create = [](Injector& injector) -> std::shared_ptr<void> {
            return MakeInjected<T>(injector.GetContext());
        };
        return *this;
    }

    // An object the installer already holds; the context does not inject it.
    Binder& FromInstance(std::shared_ptr<T> instance) {
        m_binding->create = [instance = std::move(instance)](Injector&) -> std::shared_ptr<void> {
            return instance;
        };
        return *this;
    }

    // An object made by `method`, which may resolve what it needs through the injector.
    Binder& FromMethod(std::function<std::shared_ptr<T>(Injector&)> method) {
        m_binding->create = [method = std::move(method)](Injector& injector) -> std::shared_ptr<void> {
            return method(injector);
        };
        return *this;
    }

    // A T added to a new object named `name` (after T when empty), injected before it wakes.
    Binder& FromNewComponentOnNewGameObject(std::string name = {})
        requires std::is_base_of_v<engine::Component, T>
    {
        m_binding->create = [name = std::move(name)](Injector& injector) -> std::shared_ptr<void> {
            engine::Component* made = detail::NewComponentOnNewObject(
                injector.GetContext(), name, [](engine::GameObject& object) { return object.AddComponent<T>(); });
            return NotOwnedComponent(made);
        };
        return *this;
    }

    // The first T among the objects of the context's scene, inactive ones too when asked.
    Binder& FromComponentInHierarchy(bool includeInactive = true)
        requires std::is_base_of_v<engine::Component, T>
    {
        m_binding->create = [includeInactive](Injector& injector) -> std::shared_ptr<void> {
            return NotOwnedComponent(
                detail::FindComponentInScene(injector.GetContext(), includeInactive, &Binder::Pick));
        };
        return *this;
    }

    // The T of a new object made from the template at resource `path`, placed under the scene
    // object at `underPath` (a root when empty). That object is looked up now, as the installer runs.
    Binder& FromComponentInNewPrefabResource(std::string path, std::string_view underPath = {})
        requires std::is_base_of_v<engine::Component, T>
    {
        engine::Ref<engine::Transform> parent;
        if (!underPath.empty()) {
            if (engine::GameObject* found = engine::GameObject::Find(underPath)) {
                parent = found->transform();
            }
        }
        m_binding->create = [path = std::move(path), parent, hasParent = !underPath.empty()](
                                Injector& injector) -> std::shared_ptr<void> {
            return NotOwnedComponent(
                detail::NewComponentFromTemplate(injector.GetContext(), path, parent, hasParent, &Binder::Pick));
        };
        return *this;
    }

    Binder& AsTransient() { return As(Scope::Transient); }
    Binder& AsCached() { return As(Scope::Cached); }
    Binder& AsSingle() { return As(Scope::Single); }

    // Made when the context completes, before anything asks for it.
    Binder& NonLazy() {
        m_binding->nonLazy = true;
        return *this;
    }

    // Applies only while an object of type Target (or derived from it) is injected.
    template <class Target>
    Binder& WhenInjectedInto() {
        static_assert(std::is_base_of_v<Injectable, Target>, "only injectable types are injected into");
        m_binding->condition = [](const Injector& injector) {
            return dynamic_cast<const Target*>(injector.Target()) != nullptr;
        };
        return *this;
    }

private:
    static engine::Component* Pick(engine::GameObject& object) { return object.GetComponent<T>(); }

    // Components belong to their objects: the pointer handed out owns nothing.
    static std::shared_ptr<void> NotOwnedComponent(engine::Component* component) {
        if (component == nullptr) {
            return nullptr;
        }
        return std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(component));
    }

    Binder& As(Scope scope) {
        m_binding->scope = scope;
        return *this;
    }

    Binding* m_binding;
};

}  // namespace di
