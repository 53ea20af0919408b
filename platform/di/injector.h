// What an `Inject` hook (or a binding's method) resolves through: a context and the object
// being injected, so that bindings made "only when injected into" a type can tell who asks.
// Made on the stack by a context for one injection; main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/di/injectable.h"

namespace di {

class Context;

class Injector {
public:
    // `target` is the object being injected, or null for a direct request.
    Injector(Context& context, const Injectable* target);

    // The object bound to T (under `id`); throws `ResolveError` when none is.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) const {
        return std::static_pointer_cast<T>(Find(typeid(T), id, true));
    }

    // As `Resolve`, but null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) const {
        return std::static_pointer_cast<T>(Find(typeid(T), id, false));
    }

    Context& GetContext() const { return *m_context; }
    const Injectable* Target() const { return m_target; }

private:
    std::shared_ptr<void> Find(std::type_index type, std::string_view id, bool required) const;

    Context* m_context;
    const Injectable* m_target;
};

// Injects `object` from `context`, the object itself being the target.
void InjectInto(Context& context, Injectable& object);

// A new T made from `args`, injected from `context` when it is `Injectable`.
template <class T, class... Args>
std::shared_ptr<T> MakeInjected(Context& context, Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Injectable, T>) {
        InjectInto(context, *object);
    }
    return object;
}

}  // namespace di
