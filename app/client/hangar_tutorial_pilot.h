// The autopilot's way through a new player's hangar tutorials, by taps as the player is shown: it
// ticks and accepts the licence, types a nickname and submits it, and taps the control the shown
// step's arrow points at (a shop's button, the module window's buy button, a cell, the back
// button), while the steps show, also those of a tutorial just finished. A module on its way is
// paid for when the player can, else awaited. A shop page that shows no step for a while is left
// through the back button. The battle button is left to the autopilot. Main thread only.
#pragma once

#include <string>

namespace ui {
class UIItem;
}

namespace client {

class HangarTutorialPilot {
public:
    // Real seconds between two taps, as a player reads the tutor first.
    static constexpr float kTapDelay = 1.0f;
    // Real seconds a page may show no step before the pilot stops waiting for one.
    static constexpr float kStepWait = 8.0f;
    static constexpr const char* kNickname = "Autopilot";

    // The hangar tutorials of this title are not all done.
    static bool Due();

    // One look at the hangar; true while the pilot wants something other than the battle button.
    bool Update(float realSeconds);

private:
    void AcceptLicence();
    void EnterName();
    // Pays for the delivery of the module on its way when the player can, else waits for it.
    void AwaitTheModule();
    // Taps `item`, naming what for.
    void TapFor(ui::UIItem& item, const std::string& what);

    float m_sinceTap = 0.0f;
    float m_stepless = 0.0f;
    bool m_typed = false;
    bool m_waitNoted = false;
};

}  // namespace client
