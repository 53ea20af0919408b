// Notes in the log each advice the loading overlay shows ("[Autopilot] the loading overlay shows
// the advice "<text>""), so a run proves that the splash draws its advice from the advice holder.
// A behaviour beside the autopilot; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"

namespace client {

class OverlayNotes : public engine::Behaviour {
public:
    void Update() override;

private:
    std::string m_advice;
};

}  // namespace client
