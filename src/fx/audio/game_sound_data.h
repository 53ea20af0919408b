// `GameSoundData`: the audio configuration asset set on a scene's dispatcher: the mixer whose
// exposed parameters carry the volumes, the voice and music groups, the two interface sound tables
// and the debug switches. Shared by the dispatchers that name it; read-only once loaded. Main
// thread only.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/data_asset.h"
#include "src/data/audio_volumes.h"
#include "src/fx/audio/ui_battle_sound_data.h"
#include "src/fx/audio/ui_hangar_sound_data.h"

class GameSoundData : public engine::DataAsset {
public:
    static constexpr std::string_view VARIABLE_MUSIC = AudioVolumes::VARIABLE_MUSIC;
    static constexpr std::string_view VARIABLE_SFX = AudioVolumes::VARIABLE_SFX;

    const audio::AudioMixerPtr& Mixer() const { return audioMixer; }
    const std::shared_ptr<UIHangarSoundData>& HangarData() const { return hangarData; }
    const std::shared_ptr<UIBattleSoundData>& BattleData() const { return battleData; }
    const audio::AudioMixerGroupPtr& VoiceAMG() const { return voiceAMG; }
    const audio::AudioMixerGroupPtr& MusicAMG() const { return musicAMG; }
    bool LogUI() const { return logUI; }
    bool LogVoice() const { return logVoice; }
    bool Log3d() const { return log3d; }

    audio::AudioMixerPtr audioMixer;
    std::shared_ptr<UIHangarSoundData> hangarData;
    std::shared_ptr<UIBattleSoundData> battleData;
    audio::AudioMixerGroupPtr voiceAMG;
    audio::AudioMixerGroupPtr musicAMG;
    bool logUI = false;
    bool logVoice = false;
    bool log3d = false;
};
