// An installer declares the bindings of one context; the context injects it first (so an
// installer can be handed what it binds, such as a battle's matchmaker), then runs it.
// Owned by its scene or template object, or by whoever builds the context; main thread only.
#pragma once

#include "platform/di/injectable.h"

namespace di {

class Context;

class Installer : public Injectable {
public:
    // Called by `Context::Install`, before its `InstallBindings`. Nothing to resolve by default.
    void Inject(Injector&) override {}
    // Called once by `Context::Install`: declares the bindings, in order; makes nothing itself.
    virtual void InstallBindings(Context& context) = 0;
};

}  // namespace di
