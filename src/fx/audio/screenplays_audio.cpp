/*
 * Crossfades the screenplay tracks on a small state machine. Init builds the sources, Play and End
 * only set the state and the volume step, and Update lowers the volume frame by frame. The current
 * and the previous source are the only ones touched by a fade, so a third track never sounds on.
 */
#include "src/fx/audio/screenplays_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "src/fx/audio/screenplays_switcher.h"

audio::AudioSource* ScreenplaysAudio::Current() const { return currentAS.Get(); }
audio::AudioSource* ScreenplaysAudio::Last() const { return lastAS.Get(); }

void ScreenplaysAudio::Init(const std::vector<Screenplay>& screenplays, float switchTime, float endTime,
                            const audio::AudioMixerGroupPtr& group) {
    timeSwitch = switchTime;
    timeEnd = endTime;
    // The same filter as the switcher's own list, so an index means the same screenplay in both.
    for (const Screenplay& screenplay : ScreenplaysSwitcher::Available(screenplays)) {
        audio::AudioSource* source = gameObject()->AddComponent<audio::AudioSource>();
        source->SetClip(screenplay.audioClip);
        source->SetVolume(1.0f);
        source->SetOutputAudioMixerGroup(group);
        source->SetLoop(true);
        audioSources.emplace_back(source);
    }
}

void ScreenplaysAudio::Play(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(audioSources.size())) return;
    if (currentAS) {
        // A track still fading from the switch before would loop on for ever.
        if (lastAS && lastAS != currentAS) lastAS->Stop();
        // Playing the current index again makes both handles equal; Update then skips the fade,
        // which would silence the track just started.
        lastAS = currentAS;
        state = StateScreenplaysAudio::Switching;
        // The step for one frame: with a switch time of 1 second it is 1 / (1 * 50) = 0.02, so a
        // full volume is gone after about 50 updates.
        deltaTime = 1.0f / (timeSwitch * UNIT_DELTA_IN_SECOND);
    }
    currentAS = audioSources[static_cast<std::size_t>(index)];
    if (!currentAS) return;
    // A track faded out before comes back at full volume when the screenplays loop.
    currentAS->SetVolume(1.0f);
    currentAS->Play();
}

void ScreenplaysAudio::End() {
    state = StateScreenplaysAudio::Ending;
    deltaTime = 1.0f / (timeEnd * UNIT_DELTA_IN_SECOND);
}

bool ScreenplaysAudio::FadeStep(audio::AudioSource& source) const {
    const float volume = source.volume() - deltaTime;
    source.SetVolume(volume);
    if (volume > 0.0f) return false;
    source.Stop();
    return true;
}

void ScreenplaysAudio::Update() {
    switch (state) {
        case StateScreenplaysAudio::Ending:
            if (lastAS && lastAS != currentAS) lastAS->Stop();
            // Without a current track there is nothing to fade, and the object goes on the first
            // update.
            if (!currentAS || FadeStep(*currentAS)) engine::Object::Destroy(gameObject());
            break;
        case StateScreenplaysAudio::Switching:
            if (lastAS && lastAS != currentAS && FadeStep(*lastAS)) state = StateScreenplaysAudio::None;
            break;
        case StateScreenplaysAudio::None: break;
    }
}
