// `Battle2DSoundItem`: plays a battle interface sound when its button goes down, optionally only
// on the first press after each activation. The press is bound only while a battle sound table is
// configured. A component beside a battle button; main thread only.
#pragma once

#include "platform/ui/up_down_button.h"
#include "src/fx/audio/ui_battle_sound_data.h"

class Battle2DSoundItem : public ui::UIBaseItemControl {
public:
    UIBattleSoundEnum soundType = UIBattleSoundEnum::Default;
    bool playOncePerActivation = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayClickSound();

    bool isPlayed = false;
    bool m_bound = false;
};
