/*
 * Plays clips on simulated frames of 0.1 s and compares position, playing state and audible volume
 * with values worked out by hand. The fixture builds a source with a clip of a chosen length and
 * writes asset files for the loading test. The listener's volume and pause and the engine's time
 * scale are shared by all sources, so a test that changes one sets it back before it goes on or
 * ends.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_low_pass_filter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

class AudioSourceTest : public kr_test::EngineTest {
protected:
    // Only gives the source its clip and settings; the test starts it. The object belongs to the
    // engine, so the returned pointer is not to be deleted.
    audio::AudioSource* MakeSource(float clipLength, float pitch = 1.0f, bool loop = false) {
        auto* source = engine::GameObject::Create("Sound")->AddComponent<audio::AudioSource>();
        source->SetClip(audio::AudioClip::Create("shot", clipLength));
        source->SetPitch(pitch);
        source->SetLoop(loop);
        return source;
    }

    void WriteResource(const std::string& path, const std::string& text) {
        const auto file = dataDir / "resources" / (path + ".asset.json");
        // Resource paths such as "Audio/shot" contain a folder, which must exist before the file
        // can be opened.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a test loads it.
        std::ofstream(file) << text;
    }
};

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLengthOverThePitch) {
    audio::AudioSource* fast = MakeSource(2.0f, 2.0f);
    audio::AudioSource* normal = MakeSource(2.0f);
    audio::AudioSource* looping = MakeSource(2.0f, 1.0f, true);
    for (audio::AudioSource* source : {fast, normal, looping}) source->Play();
    // Nine frames are 0.9 s, which at pitch 2 is 1.8 s of the clip. The tenth frame brings it to
    // the full 2 s.
    Frames(9);
    EXPECT_TRUE(fast->isPlaying());
    EXPECT_NEAR(fast->time(), 1.8f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(fast->isPlaying()) << "2 s at pitch 2 is over after 1 s";
    EXPECT_TRUE(normal->isPlaying());
    Frames(10);
    EXPECT_FALSE(normal->isPlaying());
    // This makes 45 frames in all, 4.5 s: two full rounds of the 2 s clip and 0.5 s of the third.
    Frames(25);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, DelayedPausedAndTimeScaledPlays) {
    audio::AudioSource* delayed = MakeSource(1.0f);
    delayed->PlayDelayed(0.5f);
    EXPECT_TRUE(delayed->isPlaying()) << "a pending play counts as playing";
    EXPECT_EQ(delayed->audibleVolume(), 0.0f);
    // These five frames use up the 0.5 s delay, so the clip is only now at its start; the next
    // five move it to 0.5 s.
    Frames(5);
    EXPECT_NEAR(delayed->time(), 0.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(delayed->time(), 0.5f, 1e-4f);
    delayed->Pause();
    EXPECT_FALSE(delayed->isPlaying());
    // Two seconds would be enough to end the 1 s clip, so the unchanged position shows that the
    // pause held it.
    Frames(20);
    delayed->UnPause();
    EXPECT_NEAR(delayed->time(), 0.5f, 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0, these five frames still play the remaining 0.5 s, and the clip
    // ends.
    Frames(5);
    EXPECT_FALSE(delayed->isPlaying()) << "sound follows unscaled time";
    // Set back so that the frames below run at normal speed.
    engine::Time::SetTimeScale(1.0f);

    audio::AudioSource* held = MakeSource(1.0f);
    held->Play();
    audio::AudioListener::SetPause(true);
    // Twice the clip's length passes with the listener paused. The source still counts as playing,
    // unlike one paused by its own `Pause`.
    Frames(20);
    EXPECT_TRUE(held->isPlaying());
    audio::AudioListener::SetPause(false);
}

TEST_F(AudioSourceTest, OneShotsOverlayAndEndOnTheirOwn) {
    audio::AudioSource* source = MakeSource(5.0f);
    // Keeps the source's own 5 s clip silent. If it played, the source would still be playing at
    // the end and hide that the one-shots are over.
    source->SetPlayOnAwake(false);
    source->PlayOneShot(audio::AudioClip::Create("click", 0.3f));
    source->PlayOneShot(audio::AudioClip::Create("bang", 1.0f), 0.5f);
    // A null clip is reported and adds no sound; the two one-shots before it go on.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayOneShot was called with a null AudioClip."));
    EXPECT_TRUE(source->isPlaying());
    // At 0.5 s the 0.3 s click is over, and the bang is left at its scale of 0.5 times the
    // source's full volume.
    Frames(5);
    EXPECT_EQ(source->audibleVolume(), 0.5f) << "only the softer one is left";
    Frames(5);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipAtAPointEndsAndDestroysItself) {
    auto clip = audio::AudioClip::Create("explosion", 1.5f);
    // Held in a `Ref`, which turns false once the object is destroyed; a raw pointer could not be
    // tested for that.
    engine::Ref<audio::AudioSource> source(audio::AudioSource::PlayClipAtPoint(clip, {5, 0, 5}, 0.7f));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->gameObject()->name(), "One shot audio");
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->volume(), 0.7f);
    EXPECT_TRUE(source->isPlaying());
    // At 1.4 s the 1.5 s clip is still playing; one more frame ends it and takes the object with
    // it.
    Frames(14);
    EXPECT_TRUE(source);
    Frames(1);
    EXPECT_FALSE(source);
    EXPECT_EQ(audio::AudioSource::PlayClipAtPoint(nullptr, {}), nullptr);
}

TEST_F(AudioSourceTest, MixerGroupsAndExposedParametersRouteTheVolume) {
    auto mixer = std::make_shared<audio::AudioMixer>("Main", std::vector<std::string>{"pitchShift"});
    // Each group gives its name, parent, volume in decibels and exposed parameter. "sfxVolume"
    // becomes settable through its group, although the mixer's own list has only "pitchShift".
    mixer->SetGroups({{"Master", "", 0.0f, ""}, {"SFX", "Master", 0.0f, "sfxVolume"}, {"Voice", "Master", -6.0f, ""}});
    audio::AudioSource* shot = MakeSource(10.0f);
    shot->SetVolume(0.5f);
    shot->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    shot->Play();
    EXPECT_NEAR(shot->audibleVolume(), 0.5f, 1e-6f);
    EXPECT_TRUE(mixer->SetFloat("sfxVolume", -20.0f));
    // A level of -20 dB is a factor of 10^(-20/20) = 0.1, so the source's 0.5 becomes 0.05.
    EXPECT_NEAR(shot->audibleVolume(), 0.05f, 1e-6f);
    EXPECT_EQ(mixer->GetFloat("sfxVolume"), -20.0f);
    EXPECT_EQ(mixer->FindGroup("Voice")->parent(), mixer->FindGroup("Master").get());
    EXPECT_EQ(mixer->FindGroup("SFX"), shot->outputAudioMixerGroup()) << "one group, one identity";

    EXPECT_TRUE(mixer->SetFloat("pitchShift", 1.5f));
    // Neither the list nor a group exposes "musicVolume", so it is refused.
    EXPECT_FALSE(mixer->SetFloat("musicVolume", 0.0f));
    shot->SetMute(true);
    EXPECT_EQ(shot->audibleVolume(), 0.0f);
    shot->SetMute(false);
    audio::AudioListener::SetVolume(0.5f);
    // Three factors multiply: 0.5 of the source, 0.1 of the group and 0.5 of the listener give
    // 0.025.
    EXPECT_NEAR(shot->audibleVolume(), 0.025f, 1e-6f);
    audio::AudioListener::SetVolume(1.0f);

    // Drops the test's only handle to the mixer. The source's group must keep its -20 dB, so the
    // volume stays 0.05.
    mixer.reset();
    EXPECT_NEAR(shot->audibleVolume(), 0.05f, 1e-6f) << "the group outlives the dropped mixer";
}

TEST_F(AudioSourceTest, DistanceRollsOffByTheModeAndTheSpatialBlend) {
    auto* listener = engine::GameObject::Create("Ears")->AddComponent<audio::AudioListener>();
    audio::AudioSource* source = MakeSource(10.0f);
    source->SetMinDistance(2.0f);
    source->SetMaxDistance(12.0f);
    source->SetRolloffMode(audio::AudioRolloffMode::Linear);
    EXPECT_EQ(source->Attenuation(1.0f), 1.0f);
    // Linear rolloff falls from 1 at the minimum to 0 at the maximum: (12 - 7) / (12 - 2) = 0.5.
    EXPECT_NEAR(source->Attenuation(7.0f), 0.5f, 1e-6f);
    EXPECT_EQ(source->Attenuation(20.0f), 0.0f);
    source->SetRolloffMode(audio::AudioRolloffMode::Logarithmic);
    // Logarithmic rolloff is the minimum over the distance, 2 / 8 = 0.25. Past the maximum, the
    // distance counts as 12.
    EXPECT_NEAR(source->Attenuation(8.0f), 0.25f, 1e-6f);
    EXPECT_NEAR(source->Attenuation(100.0f), 2.0f / 12.0f, 1e-6f) << "held beyond the maximum";

    source->Play();
    source->transform()->SetPosition({8, 0, 0});
    EXPECT_EQ(source->audibleVolume(), 1.0f) << "2D ignores distance";
    // A blend of 1 makes the source fully 3D, so its 8 units from the listener at the origin now
    // count.
    source->SetSpatialBlend(1.0f);
    EXPECT_NEAR(source->audibleVolume(), 0.25f, 1e-6f);
    // With the listener at the source the distance is 0, below the minimum of 2, so nothing is
    // lost.
    listener->transform()->SetPosition({8, 0, 0});
    EXPECT_EQ(source->audibleVolume(), 1.0f);
}

TEST_F(AudioSourceTest, SettingsAreHeldToTheirRanges) {
    audio::AudioSource* source = MakeSource(1.0f);
    source->SetPitch(7.0f);
    source->SetSpread(400.0f);
    source->SetDopplerLevel(-1.0f);
    source->SetPriority(999);
    // NaN lies on neither side of the range, so no nearest bound exists; the blend ends at 0.
    source->SetSpatialBlend(NAN);
    EXPECT_EQ(source->pitch(), 3.0f);
    EXPECT_EQ(source->spread(), 360.0f);
    EXPECT_EQ(source->dopplerLevel(), 0.0f);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    // Five bad settings give one error in all, so being out of range is not in itself reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, ClipsMixersAndSourcesLoadFromTheObjectFormat) {
    // Must come before the first load, since asset paths such as "Audio/shot" are looked up under
    // this root.
    engine::Resources::SetRoot(dataDir / "resources");
    WriteResource("Audio/shot", R"({"type": "AudioClip", "fields": {"length": 0.8, "channels": 1, "frequency": 22050}})");
    WriteResource("Audio/broken", R"({"type": "AudioClip", "fields": {"length": -3}})");
    WriteResource("Audio/Main", R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master", "exposedVolume": "sfxVolume"}],
        "exposedParameters": ["lowpass"],
        "snapshots": [{"name": "Muffled", "values": [{"parameter": "sfxVolume", "value": -10}, {"parameter": "lowpass", "value": 800}]}]}})");
    engine::ObjectReader reader("sounds.json");
    // The first source sets many fields to values worth telling apart, and the second asks for a
    // group the mixer does not have. The filter's cutoff is far too high.
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Gun", "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "Audio/shot"}, "pitch": 1.2, "loop": true,
          "spatialBlend": 1, "rolloffMode": 1, "minDistance": 3, "maxDistance": 65, "spread": 179, "dopplerLevel": 0,
          "bypassReverbZones": true, "priority": 64, "playOnAwake": false,
          "outputAudioMixerGroup": {"asset": "Audio/Main", "group": "SFX"}}},
        {"type": "AudioSource", "fields": {"outputAudioMixerGroup": {"asset": "Audio/Main", "group": "Nope"}}},
        {"type": "AudioLowPassFilter", "fields": {"cutoffFrequency": 99999}},
        {"type": "AudioListener"}]})"),
                                                 nullptr);
    const auto sources = object->GetComponents<audio::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    const audio::AudioSource& gun = *sources[0];
    ASSERT_NE(gun.clip(), nullptr);
    EXPECT_EQ(gun.clip()->name(), "shot");
    EXPECT_EQ(gun.clip()->channels(), 1);
    // The sample count follows from length and frequency: 0.8 s at 22050 Hz is 17640.
    EXPECT_EQ(gun.clip()->samples(), 17640);
    EXPECT_EQ(gun.pitch(), 1.2f);
    EXPECT_EQ(gun.rolloffMode(), audio::AudioRolloffMode::Linear);
    EXPECT_EQ(gun.maxDistance(), 65.0f);
    EXPECT_EQ(gun.spread(), 179.0f);
    EXPECT_TRUE(gun.bypassReverbZones());
    EXPECT_EQ(gun.priority(), 64);
    EXPECT_FALSE(gun.isPlaying());
    ASSERT_NE(gun.outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(gun.outputAudioMixerGroup()->name(), "SFX");
    EXPECT_EQ(gun.outputAudioMixerGroup()->mixerPath(), "Audio/Main");
    // A missing group costs the source only its routing: the component is still built, and the
    // error names the group.
    EXPECT_EQ(sources[1]->outputAudioMixerGroup(), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "has no group \"Nope\""));
    // The cutoff of 99999 is cut to the upper limit of 22000.
    EXPECT_EQ(object->GetComponent<audio::AudioLowPassFilter>()->cutoffFrequency(), 22000.0f);
    EXPECT_EQ(audio::AudioListener::current(), object->GetComponent<audio::AudioListener>());

    // The copy must point to the same clip and group objects as the original, not to duplicates,
    // so the checks compare pointers.
    engine::GameObject* copy = engine::Instantiate(*object);
    const audio::AudioSource& copied = *copy->GetComponents<audio::AudioSource>()[0];
    EXPECT_EQ(copied.clip(), gun.clip());
    EXPECT_EQ(copied.outputAudioMixerGroup(), gun.outputAudioMixerGroup()) << "the group survives a copy";
    EXPECT_EQ(copied.spread(), 179.0f);

    auto mixer = engine::Resources::Load<audio::AudioMixer>("Audio/Main");
    ASSERT_NE(mixer, nullptr);
    // One snapshot sets both kinds of parameter: "sfxVolume", which a group exposes, and "lowpass"
    // from the mixer's own list.
    mixer->TransitionTo(*mixer->FindSnapshot("Muffled"));
    EXPECT_EQ(mixer->GetFloat("sfxVolume"), -10.0f);
    EXPECT_EQ(mixer->GetFloat("lowpass"), 800.0f);
    // A negative length does not make the load fail: the clip arrives with length 0 and an error
    // is logged.
    EXPECT_EQ(engine::Resources::Load<audio::AudioClip>("Audio/broken")->length(), 0.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "length -3 is invalid"));
}

}  // namespace
