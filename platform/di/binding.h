// One binding of a context, type-erased: the contract it answers (type and id), how its object
// is made, how long that object lives, and when the binding applies. Owned by its context,
// filled by a `Binder`; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace di {

class Injector;

enum class Scope : int {
    Transient,  // a new object for every request
    Cached,     // one object for this binding
    Single,     // one object of the concrete type for the whole context, shared by its bindings
};

struct Binding {
    explicit Binding(std::type_index contract) : contract(contract), concrete(contract) {}

    std::type_index contract;
    std::string id;
    std::type_index concrete;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    // Makes the concrete object; the pointer addresses the concrete type. Empty: no source yet.
    std::function<std::shared_ptr<void>(Injector&)> create;
    // Turns a pointer to the concrete object into one to the contract's part of it.
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> upcast;
    // Empty: applies to every request.
    std::function<bool(const Injector&)> condition;

    std::shared_ptr<void> cached;  // the contract's pointer, for `Scope::Cached`
    bool making = false;           // set while the object is made: a request for it then is a cycle
};

}  // namespace di
