// The wrecks of a headless battle: how often a killed vehicle's wreck was shown, how often it went
// back, and which vehicles were seen in play with their wreck still showing. Main thread, after
// each frame.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace kr_test {

class WreckWatch {
public:
    // Every registered vehicle, after a frame.
    void Watch();

    int Shown() const { return m_shown; }
    int PutBack() const { return m_putBack; }
    // By player id.
    const std::set<std::int32_t>& ShowingInPlay() const { return m_showingInPlay; }

private:
    std::map<std::int32_t, bool> m_showing;
    int m_shown = 0;
    int m_putBack = 0;
    std::set<std::int32_t> m_showingInPlay;
};

}  // namespace kr_test
