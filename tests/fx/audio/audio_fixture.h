// The scene the audio tests play in: a main camera with the audio listener at the origin, a
// settings page at sound volume 0.5, scenes of any name (empty) and a mixer asset "Audio/Main"
// with the groups "SFX", "UI" and "Voice" under the resources of a temporary folder.
#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/game_object.h"
#include "src/data/graphics_level.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"
#include "tests/testing/temp_dir.h"

namespace kr_test {

class AudioTest : public EngineTest {
protected:
    AudioTest();
    ~AudioTest() override;

    // Opens an empty scene: the title's hangar or a battle map.
    static void OpenHangar();
    static void OpenBattle();
    static void SetGraphicsLevel(GraphicsLevel level);
    static void SetSoundVolume(float volume);

    // A dispatcher on a new object, with `config` set before it wakes (null: none).
    AudioDispatcher* MakeDispatcher(std::shared_ptr<GameSoundData> config);
    // A configuration over the mixer, its groups "UI" (both tables) and "Voice".
    std::shared_ptr<GameSoundData> MakeConfig() const;
    audio::AudioMixerGroupPtr Group(const char* name) const { return mixer->FindGroup(name); }
    static audio::AudioClipPtr Clip(const char* name, float length) { return audio::AudioClip::Create(name, length); }

    TempDir resources;
    std::optional<SceneSourceScope> scenes;
    audio::AudioMixerPtr mixer;
    engine::GameObject* camera = nullptr;
};

}  // namespace kr_test
