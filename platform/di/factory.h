// A typed factory: consumers call `Create(args...)` and get a new T made from those arguments
// and injected from the context that holds the factory's binding. A system factory such as
// `Http::Request::Factory` derives from `Factory<Request, std::string>` and is bound with
// `BindFactory`. Owned by its context (cached); main thread only.
#pragma once

#include <memory>
#include <utility>

#include "platform/di/context.h"

namespace di {

template <class T, class... Args>
class Factory {
public:
    explicit Factory(Context& context) : m_context(&context) {}
    virtual ~Factory() = default;

    std::shared_ptr<T> Create(Args... args) { return m_context->Instantiate<T>(std::forward<Args>(args)...); }

private:
    Context* m_context;
};

// Binds the factory type F (a `Factory` or a class derived from one) in `context`, one per binding.
template <class F>
Binder<F, F> BindFactory(Context& context) {
    auto binder = context.Bind<F>();
    binder.FromMethod([](Injector& injector) { return std::make_shared<F>(injector.GetContext()); }).AsCached();
    return binder;
}

}  // namespace di
