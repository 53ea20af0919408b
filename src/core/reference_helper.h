// `ReferenceHelper`: a marker component that content puts on objects only to keep them referenced;
// `Link` does nothing. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class ReferenceHelper : public engine::Behaviour {
public:
    void Link() {}
};
