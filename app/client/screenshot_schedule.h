// Takes the screen captures of the --screenshot-at options: each once its time of the run (in
// unscaled seconds, game time under --fast) has passed, in time order. With a window the capture
// is written as a PNG file; headless it is only recorded. Lives on the client's driver object;
// main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

namespace client {

class ScreenshotSchedule : public engine::Behaviour {
public:
    struct Shot {
        double seconds = 0.0;
        std::string file;
    };
    // Sorted by time when set.
    void SetShots(std::vector<Shot> shots);

    void Update() override;

private:
    std::vector<Shot> m_shots;
    size_t m_next = 0;
};

}  // namespace client
