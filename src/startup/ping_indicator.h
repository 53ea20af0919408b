// `PingIndicator`: the light of a server row: state 0 until a ping is known, then 1 (good), 2
// (normal) or 3 (bad) by the thresholds set in the row template. A component of the row; main
// thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class ActivationScript;

class PingIndicator : public engine::Behaviour {
public:
    engine::Ref<ActivationScript> helper;
    std::int32_t pingGood = 100;
    std::int32_t pingNormal = 250;

    void Start() override;
    void SetPing(std::int32_t ping);
};
