// `BattleSoundSettings`: the battle settings window's sound volume, which the settings model reads
// while no settings page exists. Installed through `UpwardLink` by the battle settings window
// while it exists; without it the volume is 0. Main thread only.
#pragma once

class BattleSoundSettings {
public:
    virtual ~BattleSoundSettings() = default;

    virtual float SoundVolume() const { return 0.0f; }
};
