// `ProfileHangar`: what the profile asks of the hangar, which sits above the game data: whether it
// is there and initialised, the refuelling for the time away, the reload of its scene, the
// settings' calibration vector and the quit after an error message. Installed through
// `UpwardLink` by the hangar; the defaults stand for no hangar, the profile's own calibration and
// the engine's quit. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/vector3.h"

class ProfileHangar {
public:
    virtual ~ProfileHangar() = default;

    virtual bool HangarExists() const { return false; }
    virtual bool HangarInitialized() const { return false; }
    // Refuels for the seconds spent away from the hangar.
    virtual void RefuelByTime(double seconds) { (void)seconds; }
    // Hides the waiting indicator and opens the scene through the loading scene.
    virtual void ReloadHangar(const std::string& scene) { (void)scene; }
    // The settings' calibration vector; none means the profile saves its own copy.
    virtual std::optional<engine::Vector3> SettingsAcceleration() const { return std::nullopt; }
    // Quits through the hangar's quit with the answer "yes"; the engine's quit until the hangar has
    // its own (waiting indicator, quit-moment advertisement, local notifications).
    virtual void QuitGame();
};
