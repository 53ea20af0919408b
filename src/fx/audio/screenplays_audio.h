// `ScreenplaysAudio`: the looping sound tracks of the loading screenplays, one source per
// screenplay the player may see. A switch starts the new track at once and fades the old one; the
// end fades the last one and then destroys this object, which survives the change of scene so the
// fade can finish in the scene that opens. Fades step once a frame, assuming 50 frames a second.
// Made by `ScreenplaysSwitcher`; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/enum_names.h"

namespace audio {
class AudioSource;
}
struct Screenplay;

class ScreenplaysAudio : public engine::Behaviour {
public:
    static constexpr float UNIT_DELTA_IN_SECOND = 50.0f;

    enum class StateScreenplaysAudio : std::int32_t { None = 0, Switching = 1, Ending = 2 };
    KR_ENUM_NAMES_IN_CLASS(StateScreenplaysAudio, None, Switching, Ending)

    // One source per screenplay of `screenplays` that the player may see, in their order.
    void Init(const std::vector<Screenplay>& screenplays, float timeSwitch, float timeEnd,
              const audio::AudioMixerGroupPtr& group);
    void Play(std::int32_t index);
    void End();

    void Update() override;

    StateScreenplaysAudio State() const { return state; }
    audio::AudioSource* Current() const;
    audio::AudioSource* Last() const;

private:
    // Lowers the source's volume by one step; true once it is silent and stopped.
    bool FadeStep(audio::AudioSource& source) const;

    std::vector<engine::Ref<audio::AudioSource>> audioSources;
    engine::Ref<audio::AudioSource> currentAS;
    engine::Ref<audio::AudioSource> lastAS;
    StateScreenplaysAudio state = StateScreenplaysAudio::None;
    float timeSwitch = 1.0f;
    float timeEnd = 3.0f;
    float deltaTime = 0.0f;
};
