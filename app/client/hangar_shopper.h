// The autopilot's shopping in the hangar before its first battle, as a player does it: it opens a
// shop's page, selects the item and presses the button that buys it, then waits for the server's
// answer. In order: vehicle 2 bought and installed, its armour bought and delivered for gold, its
// camouflage 7 and decal 4 rented. A step the purse cannot pay for, or one for vehicle 2 while
// another vehicle is installed, is skipped with a log line. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class UIItem;
}

namespace client {

class HangarShopper {
public:
    // Real seconds a player looks at a page before the next tap.
    static constexpr float kTapDelay = 0.3f;
    // Real seconds an answer may take before the step is given up.
    static constexpr float kAnswerWait = 30.0f;
    static constexpr int kVehicle = 2;
    static constexpr int kCamouflage = 7;
    static constexpr int kDecal = 4;

    HangarShopper();

    // Moves the shopping on by one frame; false once it is over (the main menu shown again).
    bool Update(float realSeconds);
    // What was bought, in order.
    const std::vector<std::string>& Purchases() const { return m_purchases; }

private:
    struct Step {
        std::string name;
        std::string page;
        // Worth doing and paid for by the purse now.
        std::function<bool()> wanted;
        std::function<void()> select;
        // The button that buys, or null when the page does not show it.
        std::function<ui::UIItem*()> button;
        // The profile shows the step done.
        std::function<bool()> done;
        // Listed among the purchases (an installation is none).
        bool purchase = true;
    };
    enum class Phase { Open, Select, Press, Answer, Done };

    void Finish(bool ok);

    std::vector<Step> m_steps;
    std::size_t m_step = 0;
    Phase m_phase = Phase::Open;
    float m_for = 0.0f;
    std::vector<std::string> m_purchases;
};

}  // namespace client
