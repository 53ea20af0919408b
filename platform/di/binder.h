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
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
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
        requires std::is_default_constructible_v<T>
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
    Binder& As(Scope scope) {
        m_binding->scope = scope;
        return *this;
    }

    Binding* m_binding;
};

}  // namespace di
