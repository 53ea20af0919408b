// Marks an engine call that walks objects by raw pointer: objects destroyed inside it keep their
// memory until the outermost such call returns. Used by the Runtime's sources only; main thread.
#pragma once

#include "platform/engine/runtime.h"

namespace engine {

class Runtime::BusyScope {
public:
    explicit BusyScope(Runtime& runtime) : m_runtime(runtime) { ++m_runtime.m_busy; }
    ~BusyScope() {
        if (--m_runtime.m_busy == 0) {
            m_runtime.FlushGraveyard();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Runtime& m_runtime;
};

}  // namespace engine
