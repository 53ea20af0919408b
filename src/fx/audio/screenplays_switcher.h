// `ScreenplaysSwitcher`: in the Vyndral title the loading scene shows, while a battle loads, a
// sequence of screenplays (scene objects shown for a set time, each with a looping sound track)
// in place of the splash; VIP-only ones are left out for other players. The loading flow drives
// it through the static calls, which do nothing (or give 0) without a registered switcher, so in
// every other title. A component of the loading scene; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

struct Screenplay {
    engine::Ref<engine::GameObject> gameObject;
    bool isVip = false;
    std::int32_t time = 0;
    audio::AudioClipPtr audioClip;
};

class ScreenplaysSwitcher : public engine::Behaviour {
public:
    static ScreenplaysSwitcher* Instance();
    static void SwitchScreenplay();
    static std::int32_t CountSp();
    static std::int32_t Delay();
    static void ScreenplaysOff();
    static void End();
    // -1: the current one.
    static void ActiveSp(std::int32_t index);

    // The screenplays a player of this VIP state sees.
    static std::vector<Screenplay> Available(const std::vector<Screenplay>& screenplays);

    std::vector<Screenplay> Screenplays;
    bool isLoop = false;
    float timeSoundAttenuationSwitch = 1.0f;
    float timeSoundAttenuationEnd = 3.0f;
    audio::AudioMixerGroupPtr audioMixerGroup;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::int32_t IndexCurrentSp() const { return indexCurrentSp; }
    engine::GameObject* AudioObject() const { return screenplaysAudioGO.Get(); }

private:
    void Show(std::int32_t index);

    std::vector<Screenplay> tempScreenplays;
    std::int32_t indexCurrentSp = 0;
    engine::Ref<engine::GameObject> screenplaysAudioGO;
};
