/*
 * Steps through the screenplays the player may see, showing one scene object at a time and
 * starting its track by the same index. Awake registers the one active switcher, Start filters the
 * list, builds the audio object and shows the first entry, and the static calls then act on the
 * registered switcher. The index turns to -1 when a sequence that does not loop runs out. The
 * audio object lives apart from this one and ends by End or ScreenplaysOff.
 */
#include "src/fx/audio/screenplays_switcher.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/scene_manager.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/screenplays_audio.h"

KR_RECORD(Screenplay, KR_FIELD(gameObject), KR_FIELD(isVip), KR_FIELD(time), KR_FIELD(audioClip));
KR_COMPONENT(ScreenplaysSwitcher, KR_FIELD(Screenplays), KR_FIELD(isLoop), KR_FIELD(timeSoundAttenuationSwitch),
             KR_FIELD(timeSoundAttenuationEnd), KR_FIELD(audioMixerGroup));
KR_COMPONENT(ScreenplaysAudio);

namespace {

ScreenplaysSwitcher* g_screenplaysSwitcher = nullptr;

}  // namespace

ScreenplaysSwitcher* ScreenplaysSwitcher::Instance() { return g_screenplaysSwitcher; }

std::vector<Screenplay> ScreenplaysSwitcher::Available(const std::vector<Screenplay>& screenplays) {
    std::vector<Screenplay> available;
    for (const Screenplay& screenplay : screenplays) {
        if (!screenplay.isVip || ProfileInfo::IsPlayerVIP()) available.push_back(screenplay);
    }
    return available;
}

void ScreenplaysSwitcher::Awake() {
    if (g_screenplaysSwitcher != nullptr) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (GameData::IsGame(Game::Vyndral)) g_screenplaysSwitcher = this;
}

void ScreenplaysSwitcher::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the registration
    // of the first switcher.
    if (g_screenplaysSwitcher == this) g_screenplaysSwitcher = nullptr;
}

void ScreenplaysSwitcher::Start() {
    // A duplicate, or a switcher in another title, is not registered and must not create an audio
    // object that outlives the scene.
    if (g_screenplaysSwitcher != this) return;
    tempScreenplays = Available(Screenplays);
    engine::GameObject* audioObject = engine::GameObject::Create("ScreenplaysAudioGO");
    audioObject->AddComponent<ScreenplaysAudio>()->Init(Screenplays, timeSoundAttenuationSwitch, timeSoundAttenuationEnd,
                                                       audioMixerGroup);
    engine::DontDestroyOnLoad(audioObject);
    screenplaysAudioGO = audioObject;
    // With no screenplay to show, the audio object still exists but has no sources.
    if (tempScreenplays.empty()) return;
    indexCurrentSp = 0;
    ActiveSp(-1);
}

void ScreenplaysSwitcher::Show(std::int32_t index) {
    // Hiding all of them first leaves at most one visible, whichever was shown before.
    for (const Screenplay& screenplay : tempScreenplays) {
        if (screenplay.gameObject) screenplay.gameObject->SetActive(false);
    }
    // If the current index is itself -1, the range test below ends the call with every screenplay
    // hidden.
    if (index == -1) index = indexCurrentSp;
    if (index < 0 || index >= static_cast<std::int32_t>(tempScreenplays.size())) return;
    if (engine::GameObject* shown = tempScreenplays[static_cast<std::size_t>(index)].gameObject.Get()) shown->SetActive(true);
    if (engine::GameObject* audioObject = screenplaysAudioGO.Get()) {
        if (ScreenplaysAudio* sound = audioObject->GetComponent<ScreenplaysAudio>()) sound->Play(index);
    }
}

void ScreenplaysSwitcher::ActiveSp(std::int32_t index) {
    if (g_screenplaysSwitcher != nullptr) g_screenplaysSwitcher->Show(index);
}

void ScreenplaysSwitcher::SwitchScreenplay() {
    ScreenplaysSwitcher* switcher = g_screenplaysSwitcher;
    if (switcher == nullptr) return;
    // With three screenplays the index goes 0, 1, 2 and then back to 0 when looping, or to -1 when
    // not.
    const std::int32_t next = switcher->indexCurrentSp + 1;
    if (next < static_cast<std::int32_t>(switcher->tempScreenplays.size())) {
        switcher->indexCurrentSp = next;
    } else {
        switcher->indexCurrentSp = switcher->isLoop ? 0 : -1;
    }
    // Past the last one, the last stays on screen.
    if (switcher->indexCurrentSp == -1) return;
    ActiveSp(-1);
}

std::int32_t ScreenplaysSwitcher::CountSp() {
    return g_screenplaysSwitcher != nullptr ? static_cast<std::int32_t>(g_screenplaysSwitcher->tempScreenplays.size()) : 0;
}

std::int32_t ScreenplaysSwitcher::Delay() {
    ScreenplaysSwitcher* switcher = g_screenplaysSwitcher;
    if (switcher == nullptr) return 0;
    const std::int32_t index = switcher->indexCurrentSp;
    // Covers an empty list as well as the -1 left when the sequence has run out; both give no
    // delay.
    if (index < 0 || index >= static_cast<std::int32_t>(switcher->tempScreenplays.size())) return 0;
    return switcher->tempScreenplays[static_cast<std::size_t>(index)].time;
}

// Cuts the sound without a fade, unlike End, which leaves the audio object to fade and destroy
// itself.
void ScreenplaysSwitcher::ScreenplaysOff() {
    ScreenplaysSwitcher* switcher = g_screenplaysSwitcher;
    if (switcher == nullptr) return;
    switcher->gameObject()->SetActive(false);
    if (engine::GameObject* audioObject = switcher->screenplaysAudioGO.Get()) {
        audioObject->SetActive(false);
        engine::Object::Destroy(audioObject);
    }
}

void ScreenplaysSwitcher::End() {
    ScreenplaysSwitcher* switcher = g_screenplaysSwitcher;
    if (switcher == nullptr) return;
    // The audio object destroys itself after its fade, so the handle can be empty by the time of a
    // later call.
    if (engine::GameObject* audioObject = switcher->screenplaysAudioGO.Get()) {
        if (ScreenplaysAudio* sound = audioObject->GetComponent<ScreenplaysAudio>()) sound->End();
    }
}
