// `IndestructibleObject`: the first object of the run that carries it survives every scene load;
// each later one removes its own object. The flag is never cleared. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class IndestructibleObject : public engine::Behaviour {
public:
    void Awake() override;

    inline static bool isInstantiated = false;
};
