// The hook through which the container hands an object its dependencies: a class that needs
// services derives from `Injectable` and resolves them in `Inject`. Owned by whoever owns the
// object; called on the main thread by the context that makes (or is asked to inject) it.
#pragma once

namespace di {

class Injector;

class Injectable {
public:
    virtual ~Injectable() = default;
    // Called once the object exists: by the context that made it, for a component of a scene or
    // template when its context injects it, for an installer before its bindings are declared.
    // A derived class that adds dependencies calls its base's `Inject` first.
    virtual void Inject(Injector& injector) = 0;
};

}  // namespace di
