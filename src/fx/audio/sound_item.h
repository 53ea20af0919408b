// `SoundItem`: the click sound of an interface button: the hangar table's sound of `soundType` on
// every click, else the button's own `clickButtonSound`, once per activation when
// `playOncePerActivation` is set. A behaviour on the button, bound to its clickable item while
// enabled. Main thread only.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/ui/up_down_button.h"
#include "src/fx/audio/ui_hangar_sound_data.h"

class SoundItem : public ui::UIBaseItemControl {
public:
    UIHangarSoundEnum soundType = UIHangarSoundEnum::Default;
    audio::AudioClipPtr clickButtonSound;
    bool playOncePerActivation = false;
    bool isPlayed = false;

    // Binds the click when there is a sound to play: its own clip or a hangar table.
    void OnEnable() override;
    // Unbinds and clears `isPlayed`.
    void OnDisable() override;

    void PlayClickSound();

private:
    bool m_bound = false;
};
