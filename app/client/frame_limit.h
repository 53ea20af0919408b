// Ends the client after a set number of frames (the --frames option): counts its own updates and
// asks the application to quit on the last one. Lives on one object of the scene main builds;
// main thread only.
#pragma once

#include "platform/engine/behaviour.h"

namespace client {

class FrameLimit : public engine::Behaviour {
public:
    long limit = 0;

    void Update() override;

private:
    long m_frames = 0;
};

}  // namespace client
